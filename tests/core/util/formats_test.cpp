/*
 * Checks the small text helpers: reward rows, hex colours, timers, JSON files and debug dumps. Bad
 * input yields a fallback value, an empty list or black, and the tests count the logged errors
 * along with it. TakeErrors empties the log, so each count covers only what came since the last
 * one.
 */
#include "core/util/formats.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/util/debug_print.h"
#include "core/util/string_extend.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using FormatsTest = EngineTest;

TEST_F(FormatsTest, RewardTextsAreReadWholeOrNotAtAll) {
  using Rows = std::vector<std::vector<int>>;
  // Blanks around a number are accepted and values beyond the two asked for are ignored. A row
  // that is too short spoils the whole text.
  EXPECT_EQ(StringExtend::ToInt("1,10| 2 ,-20,7", 2, '|', ','), (Rows{{1, 10}, {2, -20}}));
  for (const char* malformed : {"1,10|", "1,10|2", "1,x", ""}) {
    EXPECT_EQ(StringExtend::ToInt(malformed, 2, '|', ','), Rows{}) << malformed;
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
  }
}

TEST_F(FormatsTest, ColoursAndTimes) {
  // The "#" is optional and a fourth pair is the alpha: hex 80 is 128.
  EXPECT_EQ(Helper::ColorFromHex("#FF000080"), Color::Bytes(255, 0, 0, 128));
  EXPECT_EQ(Helper::ColorFromHex("00ff00"), Color::Bytes(0, 255, 0));
  for (const char* black : {"", "#fff", "12345z"}) EXPECT_EQ(Helper::ColorFromHex(black), kBlack);
  EXPECT_EQ(Log::TakeErrors().size(), 2u);
  // Hours are dropped: 3725 seconds is 62:05, shown as 02:05.
  EXPECT_EQ(Helper::FormatTimer(3725), "02:05");
}

TEST_F(FormatsTest, JsonFilesComeBackAsWritten) {
  // The process id keeps test runs side by side from sharing a file.
  std::string file = fmt::format("{}popcove_formats_{}.json", testing::TempDir(), getpid());
  Json value = Json::Map{{"名", Json::List{1, "two"}}};
  ASSERT_TRUE(Helper::WriteJson(file, value));
  EXPECT_EQ(Helper::LoadJson(file), std::optional(value));
  std::remove(file.c_str());
  EXPECT_FALSE(Helper::LoadJson(file).has_value());
}

struct Sample {
  std::string name = "Pip";
  std::vector<int> scores{1, 2};
  JSON_FIELDS(name, scores)
};

TEST_F(FormatsTest, DebugDumpsAreSilentUntilEnabled) {
  EXPECT_EQ(MDebug::Title("T", 2, MDebug::Color::red), "<color=red>    ============T============</color>");
  auto dump = [] {
    // Capturing inside the lambda gives every call its own output, so dump() can be repeated.
    testing::internal::CaptureStderr();
    MDebug::LogObject(Sample{});
    MDebug::LogArray(std::array{7, 8});
    MDebug::LogLine<std::string>({"a", "b"});
    // The empty first list prints nothing; 5 is item 0 of list 1, hence "1,0==>5".
    MDebug::LogList2<int>({{}, {5}});
    return testing::internal::GetCapturedStderr();
  };
  Log::Force();
  // Forcing the log isn't enough: dumps need their own switch as well.
  EXPECT_EQ(dump(), "");
  MDebug::enable = true;
  for (const char* part : {"scores : </color></b>[1,2]\n", "0==>7\n1==>8\n", "a,b,\n", "1,0==>5\n"}) {
    EXPECT_THAT(dump(), testing::HasSubstr(part));
  }
}

}  // namespace
}  // namespace popcove
