/*
 * Feeds level texts to the parser and checks what it fills in, what it refuses and how it bounds
 * wild values. The results land in static members of LevelData, so a test reads them after its own
 * Load. A refused text returns false and leaves its reason in the fixture's error. The shipped
 * levels go through the same parser, and the chapter boundaries are checked apart from it.
 */
#include "gameplay/level/level_data.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/app/resources.h"
#include "engine/base/log.h"
#include "gameplay/level/open_level.h"
#include "gameplay/level/palette.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using enum ItemColor;

struct LevelDataTest : EngineTest {
  LevelDataTest() { LevelEditorBase::Load(); }
  bool Load(const std::string& text) { return LevelData::ProcessGameDataFromString(text, error); }

  std::string error;
};

TEST_F(LevelDataTest, CountsColoursStarsAndTheGoalFromTheGrid) {
  const std::string grid =
      "SIZE 11/70\r\nLIMIT 3/17\nSTARS junk\nPOWERUPS 1/2\nORDER 3//1\n3  35 8 7\n\n \n29 17 16\r\n";
  ASSERT_TRUE(Load("MODE 0\n" + grid)) << error;
  EXPECT_THAT(LevelData::colorsDict, ElementsAre(RED, BLUE, GREEN));
  EXPECT_THAT(LevelData::powerups, ElementsAre(1, 2, 0, 0, 0));
  EXPECT_THAT(LevelData::shotOrder, ElementsAre(3, 1));
  // The map is 11 wide, so index 22 opens the third row: the empty line adds none, and the blank
  // one takes 11 to 21.
  EXPECT_EQ(LevelData::map[22], 29) << "an empty line is skipped, but one of blanks is a row";
  EXPECT_EQ(std::tuple(LevelData::LimitAmount(), LevelData::star1, LevelData::star3), std::tuple(17, 70, 280));
  EXPECT_EQ(LevelData::GetTotalTargetCount(), 5) << "stone and ice are no targets";

  for (auto [mode, total] : {std::pair{1, 1}, {2, 1}}) {
    ASSERT_TRUE(Load(fmt::format("MODE {}\n{}", mode, grid)));
    EXPECT_EQ(LevelData::GetTotalTargetCount(), total);
  }
}

TEST_F(LevelDataTest, RejectsWhatItCannotRead) {
  // Each text is paired with part of the message it must give. Lines count from 1 with empty ones
  // included, while rows and columns count from 0 and pass over lines such as LIMIT. The 7s after
  // SIZE 2 lie beyond the width, so they are no bubbles. The text with a NUL states its length of
  // 11, or the string would end there.
  const std::pair<std::string, std::string> cases[] = {
      {"", "without a MODE"},
      {"MODE 5", "line 1: unknown MODE"},
      {"MODE -1", "line 1: unknown MODE"},
      {"MODE ", "line 1: malformed"},
      {"MODE 0\n\nSIZE 11", "line 3: malformed"},
      {"MODE 0\nSIZE -11/70", "line 2: malformed"},
      {"MODE 0\nLIMIT 7", "line 2: LIMIT"},
      {"MODE 0\n1 99999999999", "line 2: malformed"},
      {"MODE 0\nORDER 1/x", "line 2: malformed"},
      {std::string("MODE 0\n1\0 1", 11), "line 2: malformed"},
      // A board without a cell, or without a bubble, would be won at once.
      {"MODE 0\nLIMIT 0/9\n1 1 2 2", "no SIZE line"},
      {"MODE 0\nSIZE 11/70\n0 0 0\n\n 0", "no bubble"},
      {"MODE 0\nSIZE 2/70\n0 0 7 7", "no bubble"},
      {"MODE 0\nSIZE 11/70\n1 1\nLIMIT 0/9\n1 99", "line 5: row 1, column 1: 99 is no kind"},
      {"MODE 0\nSIZE 11/70\n-4 1", "line 3: row 0, column 0: -4 is no kind"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Load(text)) << text;
    EXPECT_THAT(error, testing::HasSubstr(message));
  }
}

// What refuses a damaged file must not refuse a level the game ships.
TEST_F(LevelDataTest, EveryShippedLevelLoads) {
  int found = 0;
  for (int number = 1; number < 10000; ++number) {
    std::optional<std::string> text = Resources::Text(fmt::format("Levels/{}", number));
    if (!text) continue;
    ++found;
    EXPECT_TRUE(Load(*text)) << "Levels/" << number << ": " << error;
  }
  // Without this the test would pass if no level were found at all, since missing numbers are
  // skipped.
  EXPECT_GT(found, 300);
}

TEST_F(LevelDataTest, AMissingFileFailsTheLoadAndTakesTheGoalAway) {
  // A good level comes first, so that there is a goal for the failed load to take away.
  ASSERT_TRUE(Load("MODE 0\nSIZE 11/70\n1"));
  EXPECT_FALSE(LevelData::LoadDataFromLocal(9999));
  EXPECT_EQ(LevelData::GetTarget(), TargetType::None) << "the board leaves a level without a goal";
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Levels/9999: the file is missing")));
}

TEST_F(LevelDataTest, KeepsWildValuesWithinBounds) {
  std::string rows;
  // Beyond the size and the map, nothing is read.
  for (int i = 0; i < 100; ++i) rows += "7 0 0 0 0 0 0 0 0 0 0 -3 9999 7\n";
  ASSERT_TRUE(Load("MODE 0\nSIZE 11/2000000000\nCOLOR LIMIT 40\n" + rows));
  // The map stops at 70 rows, whatever SIZE asks. Each row keeps its first 11 numbers, one 7 and
  // ten zeros, which gives 70 targets and 700 empty cells; -3 and 9999 lie beyond the width and do
  // not fail the load.
  EXPECT_EQ(LevelData::GetTotalTargetCount(), 70);
  EXPECT_EQ(std::count(LevelData::map.begin(), LevelData::map.end(), 0), 700);
  EXPECT_EQ(std::set(LevelData::colorsDict.begin(), LevelData::colorsDict.end()).size(), 6u);
  EXPECT_EQ(LevelData::colorsDict.size(), 6u);

  ItemKind broken{.itemType = ItemTypes::Breakable, .appearBallAfterDestroyNum = -4};
  EXPECT_EQ(&broken.GetNextBallAfterDestroy(), &LevelEditorBase::THIS->items[0]);
}

TEST(ChapterTest, StartsAtItsFirstLevel) {
  // 42 and 43, like 253 and 254, stand on either side of a chapter's edge; 0 still falls in the
  // first chapter and 9000 in the fifth.
  for (auto [level, chapter] : {std::pair{0, 1}, {42, 1}, {43, 2}, {146, 3}, {253, 4}, {254, 5}, {9000, 5}}) {
    EXPECT_EQ(InitScript::ChapterOf(level), chapter) << level;
  }
}

}  // namespace
}  // namespace popcove
