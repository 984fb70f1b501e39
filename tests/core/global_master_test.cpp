/*
 * Runs the start-up object against changed tables and saved preferences, and checks what it
 * counts, reports and stores. A test prepares tables or preferences first and then calls Launch,
 * which returns the analytics lines. The remaining tests cover the goal texts and the queue that
 * forwards events to the app analytics.
 */
#include "core/scenes/global_master.h"

#include <gmock/gmock.h>

#include <map>

#include "core/analytics/sdk_app_analytics.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "core/timing/time_cycle.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/app/app.h"
#include "engine/save/prefs.h"
#include "engine/scene/object.h"
#include "gameplay/level/open_level.h"
#include "support/analytics_lines.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using namespace testing;

// The shipped resources with some tables replaced or taken away.
struct ChangedTables : ResourceFiles {
  // A path without a change falls through to the real file, a changed one gives its new text, and
  // one mapped to nullopt reads as missing.
  std::optional<std::string> Read(std::string_view path) const override {
    auto found = changes.find(std::string(path));
    return found == changes.end() ? shipped.Read(path) : found->second;
  }
  std::vector<std::string> List(std::string_view folder) const override { return shipped.List(folder); }

  platform::ResourceFolders shipped;
  std::map<std::string, std::optional<std::string>> changes;
};

class StartUpTest : public EngineTest {
 protected:
  StartUpTest() { Plug<ResourceFiles>(&tables); }
  // The tables die with this fixture, so the base's resources must be plugged back in before that.
  ~StartUpTest() override { Plug<ResourceFiles>(&resources); }

  // Each call adds another start-up object, and the result holds what was reported since the lines
  // were last taken.
  std::vector<std::string> Launch() {
    Object::Create("GlobalMaster").Add<GlobalMaster>();
    RunFrames();
    return TakeAnalyticsLines(services);
  }

  ChangedTables tables;
};

TEST_F(StartUpTest, TheFirstLaunchIsCountedAndReportedOnce) {
  // ElementsAre fixes both the number and the order of the lines. The login appears in two forms:
  // with real booleans and numbers for the product service, and with all values as text in the
  // line after it.
  EXPECT_THAT(
      Launch(),
      ElementsAre(StartsWith("product app_start"),
                  AllOf(StartsWith("product user_set"), HasSubstr(R"("MaxLevel":1,"OpenNum":1,"GoldNum":300)")),
                  R"(product Start_Login {"LoginType":"app","FirstBegin":true,"IsNew":true,"Playdays":1})",
                  HasSubstr(R"(Start_Login {"LoginType":"app","FirstBegin":"True","IsNew":"True","Playdays":"1"})"),
                  R"(attribution Login_DayFirst {"Playdays":"1"})"));
  EXPECT_EQ(Prefs::GetString("Other.loginTime"), "2025-03-10 12:00:00");

  // The first object is still alive, so the second must go away without counting: one object and
  // an open count of 1 remain.
  EXPECT_THAT(Launch(), IsEmpty()) << "a second start-up object";
  EXPECT_EQ(Object::FindAllOfType<GlobalMaster>().size(), 1u);
  EXPECT_EQ(Prefs::GetInt("Other.openNum"), 1);

  // Moving the clock on by an hour tells the time written at shutdown from the login time.
  services.clock.Now({2025, 3, 10, 13});
  App::Shutdown();
  EXPECT_EQ(Prefs::GetString("Other.offlineTime"), "2025/03/10 13:00:00");
}

// The scripts of the first scene read the counts of this launch as soon as they start.
TEST_F(StartUpTest, TheLaunchIsCountedBeforeTheScenesScriptsStart) {
  struct SceneScript : Component {
    void Start() override { openNum = DB::Other_->OpenNum(); }
    // No count can be -1, so this value would show that Start did not run.
    int openNum = -1;
  };
  Object& scene = Object::Create("Scene");
  // The script is added first, and to the parent, so starting components in plain order of
  // creation would let it read the count too early.
  auto& script = scene.Add<SceneScript>();
  scene.AddChild("GlobalMaster").Add<GlobalMaster>();
  RunFrames();
  EXPECT_EQ(script.openNum, 1);
}

// A saved state and what the next launch should make of it. The login date and the day of the year
// are saved separately, so a row can set them independently.
struct LaterLaunch {
  const char* name;
  const char* lastLogin;
  int lastDayOfYear;
  int playDays;
  const char* lastLoginAfter;
  bool isFirstToday;
};
void PrintTo(const LaterLaunch& launch, std::ostream* out) { *out << launch.name; }

class LaterLaunchTest : public StartUpTest, public WithParamInterface<LaterLaunch> {};

TEST_P(LaterLaunchTest, CountsPlayDays) {
  const LaterLaunch& launch = GetParam();
  Prefs::SetInt("Other.openNum", 7);
  Prefs::SetInt("Other.playDays", 3);
  Prefs::SetString("Other.lastLogin", launch.lastLogin);
  // The flag is saved as spent, so the report of a day's first login comes back only when the
  // launch sees a new day.
  GTimeCycleData cycle{.daysNewTime = launch.lastDayOfYear, .stateEveryday = {{"dLog_Login_DayFirst", false}}};
  Prefs::SetString(GTimeCycle::KEY, DumpJson(cycle));

  EXPECT_THAT(Launch(), Contains(HasSubstr("Login_DayFirst")).Times(launch.isFirstToday ? 1 : 0));
  EXPECT_EQ(Prefs::GetInt("Other.openNum"), 8);
  EXPECT_EQ(Prefs::GetInt("Other.playDays"), launch.playDays);
  EXPECT_EQ(GlobalMaster::instance->PlayDays, launch.playDays);
  EXPECT_EQ(Prefs::GetString("Other.lastLogin"), launch.lastLoginAfter);
}

// 10 March 2025 is day 69 of its year (31 + 28 + 10), so 69 stands for today and 68 for yesterday.
// The same date in 2023 also counts as today, since the year is not compared. An unreadable date
// is replaced by the present time but adds no play day.
INSTANTIATE_TEST_SUITE_P(, LaterLaunchTest,
                         Values(LaterLaunch{"SameDay", "2025-03-10 08:00:00", 69, 3, "2025-03-10 08:00:00", false},
                                LaterLaunch{"NewDay", "2025/03/09 23:00:00", 68, 4, "2025/03/10 12:00:00", true},
                                LaterLaunch{"SameDayOfAnotherYear", "2023/03/10 08:00:00", 69, 3, "2023/03/10 08:00:00",
                                            false},
                                LaterLaunch{"UnreadableDate", "soon", 69, 3, "2025/03/10 12:00:00", false}));

// A table with a fault, and the place that the failure must name besides the file: a line, an
// entry or a field.
struct BrokenTable {
  const char* name;
  const char* file;
  std::optional<std::string> text;
  const char* place;
};
void PrintTo(const BrokenTable& table, std::ostream* out) { *out << table.name; }

class BrokenTableTest : public StartUpTest, public WithParamInterface<BrokenTable> {};

TEST_P(BrokenTableTest, StopsTheStartAndLeavesTheSave) {
  tables.changes[GetParam().file] = GetParam().text;
  // This key plays the part of an existing save. It must survive the failed start, and no open
  // count may appear beside it.
  Prefs::SetString("KEY_DBUSER", "{}");
  EXPECT_THAT(Launch(), IsEmpty());
  // The save is checked after the shutdown, since that is another moment at which a failed start
  // could write to it.
  App::Shutdown();

  EXPECT_THAT(App::Failure(), Optional(AllOf(HasSubstr(GetParam().file), HasSubstr(GetParam().place))));
  EXPECT_TRUE(Prefs::HasKey("KEY_DBUSER"));
  EXPECT_FALSE(Prefs::HasKey("Other.openNum"));
}

INSTANTIATE_TEST_SUITE_P(, BrokenTableTest,
                         Values(BrokenTable{"Missing", "Json/FreeGold.json", std::nullopt, "missing"},
                                BrokenTable{"Null", "Json/Configurer.json", "null", "not null"},
                                BrokenTable{"CutShort", "Json/cf_gift.json", "[\n{\"id\":", "line 2"},
                                BrokenTable{"WrongKind", "Json/cf_equip.json", R"([{"id":1},{"id":"two"}])", "[1].id"},
                                BrokenTable{"TextWithoutEnglish", "Json/cf_lang.json",
                                            R"([{"id":1,"English":"Play"},{"id":2,"Chinese":"退出"}])", "[1].English"},
                                BrokenTable{"ReminderWithoutEnglish", "Json/cf_notificationMessage.json",
                                            R"([{"id":1,"titleLang":"Chinese=好","messageLang":"English=Hi"}])",
                                            "[0].titleLang"}));

TEST_F(StartUpTest, TablesAreSortedAndIndexed) {
  // The rows are out of order on purpose, so a list left as it was read would fail. Flowers must
  // run from high to low, scores from low to high.
  tables.changes = {{"Json/cf_act_flower.json", R"([{"progress":10},{"progress":30},{"progress":20}])"},
                    {"Json/cf_act_cb_score.json", R"([{"score":300},{"score":100},{"score":200}])"},
                    {"Json/cf_equip.json", R"([{"id":201,"name":"first"},{"id":201,"name":"later"}])"},
                    {"Json/LevelFreeItemData.json", R"([{"level":4,"items":"1,,3"}])"}};
  Launch();
  auto progress = [](int value) { return Field(&cf_act_flower::progress, value); };
  auto score = [](int value) { return Field(&cf_act_cb_score::score, value); };
  EXPECT_THAT(DataCfg::cf_act_flowerList, ElementsAre(progress(30), progress(20), progress(10)));
  EXPECT_THAT(DataCfg::cf_act_cb_scoreList, ElementsAre(score(100), score(200), score(300)));
  // Of two rows with the same id, the later one wins in the index.
  EXPECT_EQ(DataCfg::cf_equipDic.Get(201).name, "later");
  // The empty part of "1,,3" is skipped, which leaves two types. Level 5 has no row and gives
  // nullopt rather than an empty list.
  EXPECT_THAT(GlobalMaster::GetFreeMyItemTypes(4), Optional(ElementsAre(MyItemType::Bomb, MyItemType::Lighting)));
  EXPECT_EQ(GlobalMaster::GetFreeMyItemTypes(5), std::nullopt);
}

TEST(GlobalTest, GoalTextsTellOfFishInTheSeaChapter) {
  // The chapter is set before each group because the wording depends on it, not just on the number
  // passed in.
  InitScript::CurrentChapter(1);
  EXPECT_EQ(Global::GetLevelTextDes(1), "Release The Parrot!");
  EXPECT_EQ(Global::GetLevelTextDes(2), "Release The Birds!");
  InitScript::CurrentChapter(InitScript::kFishChapter);
  EXPECT_EQ(Global::GetLevelTextDes(1), "Rescue The Bubble Fish!");
  EXPECT_EQ(Global::GetLevelTextDes(2), "Rescue The Fish!");
  EXPECT_EQ(Global::GetLevelTextDes(4), "Climb to the top!");
  EXPECT_EQ(Global::GetLevelTextDes(5), "");
}

class AppAnalyticsTest : public EngineTest {
 protected:
  static Object& StartForwarder() { return Object::Create("Forwarder").Add<SdkAppAnalytics>().Self(); }
  static void Report(int level) { GlobalMaster::LogEventTrack("Level_Start", {{"LevelId", level}}); }

  // Joins the levels of the app events in the order they were sent: "34" means 3 and then 4.
  // Taking the events empties the record, so each call sees just the new ones.
  std::string LevelsForwardedIn(double seconds) {
    RunSeconds(seconds);
    std::string levels;
    for (const auto& event : services.TakeEvents()) {
      if (event.service == "app") levels += event.properties.Get("LevelId").AsText();
    }
    return levels;
  }
};

TEST_F(AppAnalyticsTest, AnInterruptedFlushNeitherRepeatsNorLosesEvents) {
  // No forwarder exists yet, so these events have to wait in a queue.
  for (int level : {1, 2, 3}) Report(level);
  // This kind of event is not forwarded, so its 9 must not turn up in any result below.
  GlobalMaster::LogEventTrack("PopUp_Open", {{"LevelId", 9}});
  Object& first = StartForwarder();
  // Queued events go out with a pause between them, so this short run lets one through and the
  // next run one more.
  EXPECT_EQ(LevelsForwardedIn(0.1), "1");
  EXPECT_EQ(LevelsForwardedIn(0.2), "2");

  // The forwarder goes while 3 is still waiting. Its successor must begin with 3, neither sending
  // 1 and 2 again nor skipping it.
  first.Destroy();
  StartForwarder();
  RunFrames();
  // Reported after the second forwarder has started, 4 must still line up behind 3.
  Report(4);
  EXPECT_EQ(LevelsForwardedIn(2), "34");
  Report(5);
  // With the queue worked off, a new event goes out without a pause.
  EXPECT_EQ(LevelsForwardedIn(0), "5");
}

TEST_F(AppAnalyticsTest, EventsAfterAFailedCheckAreDropped) {
  services.analytics.readiness = 2;
  StartForwarder();
  RunSeconds(0.1);
  EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
  Report(1);

  // The service is ready again, yet the event reported after the failed check must not have been
  // kept: a new forwarder finds nothing to send.
  services.analytics.readiness = AppAnalytics::kAvailable;
  StartForwarder();
  EXPECT_EQ(LevelsForwardedIn(1), "");
}

}  // namespace
}  // namespace popcove
