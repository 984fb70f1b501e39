/*
 * Checks the store of the timed activities against a clock that the tests move themselves: when
 * the flower and the bubble tournament open and close, how the player's score, the rivals and a
 * waiting prize pass from one period to the next, and what becomes of damaged records or missing
 * table rows. The store is reached through DBActivity::ins() and works from the tables in DataCfg,
 * so a test that needs other rows or another saved record puts them in place before the step that
 * reads them. Time moves with a pause, and a refresh then lets the store open or close its
 * periods.
 */
#include "meta/activities/activity_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/media/res_manager.h"
#include "data/config/data_cfg.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/save/prefs.h"
#include "gameplay/level/battle_data.h"
#include "gameplay/level/open_level.h"
#include "meta/activities/flower.h"
#include "meta/activities/rivals.h"
#include "meta/activities/schedule.h"
#include "meta/activities/tournament_popup.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// Starts on Monday the 10th of March 2025 at noon, with the tables loaded and the store not yet read.
class Activities : public PlayTest {
 protected:
  Activities() { Play("set Other.maxLevel 35\nlaunch"); }

  void Pass(int seconds) { Play(fmt::format("pause {}", seconds)); }
  // From the Monday start, three days lead to Thursday the 13th, when the tournament runs, and
  // seven more to the Thursday of its next period. The refresh belongs here because the tests look
  // at the store right after the clock has moved.
  void PassDays(int days) {
    Pass(days * kDay);
    DBActivity::ins().refresh();
  }
  static ActivityBubbleData& Cup() { return DBActivity::ins().bubbleCollect; }
  // The first call meets the qualifying target exactly, and the second then counts towards the
  // ranking. One call with the sum would leave a score of 0, as whatever exceeds the target is
  // dropped.
  static void QualifyAndScore(int score) {
    Cup().addScore(Cup().tarCfg->openTarget, true);
    Cup().addScore(score, false);
  }
};

TEST_F(Activities, TheScheduleOpensByWeekdayHourAndDate) {
  auto weekly = [](int weekday, int days, int hour = 0) {
    return cf_activity{.switchOn = 1, .openType = 1, .startWeekDay = weekday, .startHour = hour, .continueDay = days};
  };
  auto window = [](const char* first, const char* last) {
    return cf_activity{.switchOn = 1, .openType = 2, .showTimeMin = first, .showTimeMax = last};
  };
  // Weekday 1 is Monday and 0 is Sunday, with the clock at Monday noon. The start hour is
  // inclusive and does not move the end, which falls at a midnight counted in calendar days:
  // Saturday at 20 for 4 days covers the 8th to the 11th and ends on the 12th at 00:00. Friday for
  // 3 days ended this morning at 00:00, and 0 days give no opening. A window by date ends at the
  // very time it names, and an unreadable start keeps it closed.
  const std::pair<cf_activity, std::string> cases[] = {
      {weekly(1, 1, 12), "2025/03/11 00:00:00"},
      {weekly(1, 1, 13), "closed"},
      {weekly(0, 1), "closed"},
      {weekly(6, 4, 20), "2025/03/12 00:00:00"},
      {weekly(5, 3), "closed"},
      {weekly(1, 0), "closed"},
      {window("2025-03-10 12:00:00", "2025-03-15 08:00:00"), "2025/03/15 08:00:00"},
      {window("2025-03-01", "2025-03-10 11:59:59"), "closed"},
      {window("soon", "2025-03-15"), "closed"},
  };
  for (const auto& [row, end] : cases) {
    int hasDay = 0;
    bool open = ActivityDataManager::isOpen(row, hasDay);
    EXPECT_EQ(open ? ActivityDataManager::getEndTime(row).ToString() : "closed", end) << DumpJson(row);
  }
  // The date that can't be read is logged as an error, which would fail the test if it were not
  // expected here.
  Play("expect-error soon");
}

TEST_F(Activities, ReachingTheLevelOpensTheFlowerAtOnce) {
  int level = DataCfg::cf_activityList.front().openLevel;
  DB::Other_->MaxLevel(level - 1);
  // This first look at the store finds the level one short. SetOpenLevel must then open the flower
  // by itself, with no refresh from the test.
  EXPECT_FALSE(DBActivity::ins().flower.isOpen);
  InitScript::SetOpenLevel(level);
  EXPECT_TRUE(DBActivity::ins().flower.isOpen);
}

TEST_F(Activities, EveryPeriodOfTheShippedTablesCanBePlayedAndPays) {
  std::set<int> cupSteps;
  // Sixty days span more than eight weeks, so the weekly tournament comes round often enough for
  // the set to gather every step. The day is advanced after the body, also on a continue, so day 0
  // is the starting Monday.
  for (int day = 0; day < 60; ++day, PassDays(1)) {
    EXPECT_TRUE(DBActivity::ins().flower.isOpen || Cup().isOpen) << day;
    if (!Cup().isOpen) continue;
    cupSteps.insert(Cup().step);
    EXPECT_TRUE(ResManager::getBubbleCollectIcon(Cup().TargetColor(), true));
  }
  // Steps count from 0, so the highest one plus 1 is their number.
  EXPECT_EQ(std::ssize(cupSteps), ActivityDataManager::getMaxStep(Cup().getIType()) + 1);
  for (const cf_activity& schedule : DataCfg::cf_activityList) {
    EXPECT_TRUE(ActivityDataManager::getTargetByWeekDay(schedule)) << schedule.id;
  }
  std::set<int> steps;
  for (const cf_activityTarget& goal : DataCfg::cf_activityTargetList) {
    if (goal.type == Cup().getIType()) steps.insert(goal.step);
  }
  // Together these two checks rule out a gap: steps 0, 1, 2 give a last step of 2 and a size of 3,
  // while 0 and 2 alone would give a last step of 2 and a size of 2.
  EXPECT_EQ(*steps.begin(), 0);
  EXPECT_EQ(*steps.rbegin(), std::ssize(steps) - 1);

  // The flower's goal is the weekday on which its period begins.
  std::set<std::string_view> kinds;
  Rig plant("Rigs/EventFlower");
  for (int weekday = 0; weekday < 7; ++weekday) {
    const cf_activityTarget* goal = ActivityDataManager::getTarget(1, weekday);
    ASSERT_TRUE(goal) << weekday;
    int top = 0;
    for (const cf_act_flower& row : DataCfg::cf_act_flowerList) {
      if (row.targetId == goal->target) top = std::max(top, row.progress);
    }
    // Progress 20 is the top of each weekday's goal; the flower's rewards end there.
    EXPECT_EQ(top, 20) << weekday;
    kinds.insert(FlowerCom::SkinOf(goal->targetType));
    EXPECT_TRUE(plant.HasSkin(FlowerCom::SkinOf(goal->targetType))) << goal->targetType;
  }
  // Seven weekdays share six skins, so one skin serves two days.
  EXPECT_EQ(kinds.size(), 6u);
  for (int rank = 1; rank <= 10; ++rank) {
    EXPECT_FALSE(RewardBoxDataManager::getRewardsById(DataCfg::cf_act_cb_rewardDic.Get(rank).rewardBoxId).empty());
  }
  for (const cf_act_flower& row : DataCfg::cf_act_flowerList) {
    // A reward id of 0 marks a row that has no box, so it needs no entry in the reward table.
    EXPECT_TRUE(row.rewardId == 0 || RewardBoxDataManager::getCfg(row.rewardId));
  }
}

TEST_F(Activities, QualifyingDropsTheExcessAndTiesGoToThePlayer) {
  PassDays(3);
  Cup().addScore(Cup().tarCfg->openTarget - 5, true);
  EXPECT_FALSE(Cup().rankData);
  // Five points were missing, so 7 of these 12 are excess and the ranking score starts at 0. The
  // ranking itself comes into being with this call.
  Cup().addScore(12, true);
  EXPECT_EQ(Cup().score, 0);
  ASSERT_EQ(Cup().rankData->size(), 59u);
  std::set<std::string> names;
  for (const BubbleCollectRankData& rival : *Cup().rankData) names.insert(rival.name);
  EXPECT_EQ(names.size(), 59u);
  // The 59 rivals and the player make 60 places, and 30 of the rivals start without a score.
  EXPECT_EQ(std::ranges::count(*Cup().rankData, 0, &BubbleCollectRankData::score), 30);

  int place = 0;
  BubbleCollectAIManager::getSortRankData(place);
  // Without a score the player is last, even behind the rivals who also stand at 0. The tie rule
  // shows below, where the player equals the best rival and takes first place.
  EXPECT_EQ(place, 60);
  Cup().score = std::ranges::max(*Cup().rankData, {}, &BubbleCollectRankData::score).score;
  EXPECT_EQ(BubbleCollectAIManager::getSortRankData(place).front().name, "Guest");
  EXPECT_EQ(place, 1);
}

TEST_F(Activities, AWinWithoutTheColourCreditsNothingAndSaysSo) {
  PassDays(3);
  QualifyAndScore(9);
  // The ranking is kept as text so that a change to any rival by the flush would show.
  std::string rivals = DumpJson(Cup().rankData);
  BattleData::BallStatistics(ItemColor::ORANGE);
  BattleData::flush();
  EXPECT_EQ(Cup().score, 9);
  EXPECT_EQ(Cup().oldScore, 9);
  EXPECT_EQ(DumpJson(Cup().rankData), rivals);
}

TEST_F(Activities, RivalsCatchUpByTheHourUntilThePeriodEnds) {
  // With this single row a rival up to 100 points gains exactly 1 per step, since the upper bound
  // of 2 is not reached, and one at 101 is beyond the row and stays put. That makes the score
  // equal to the number of steps.
  DataCfg::cf_act_cb_scoreList = {{.score = 100, .percent = 100, .minAdd = 1, .maxAdd = 2}};
  PassDays(3);
  QualifyAndScore(1);
  struct Case {
    int away, endsAfter, steps;
  };
  // A step is one full hour away: 6 hours less a minute give 5. Thirty hours are cut to the limit
  // of 10, a period that ended 2 hours after the player left gives 2, and a leaving time in the
  // future gives none.
  for (auto [away, endsAfter, steps] :
       {Case{6 * kHour - 60, kDay, 5}, {30 * kHour, 2 * kDay, 10}, {kDay, 2 * kHour, 2}, {-kDay, kDay, 0}}) {
    DateTime left = DateTime::Now().AddSeconds(-away);
    DB::Other_->OfflineTime(left.ToString());
    Cup().endTime = {left.AddSeconds(endsAfter + 1)};
    Cup().rankData = Ranking{{.score = 0}, {.score = 101}};
    Cup().loginRefresh();
    EXPECT_EQ(Cup().rankData->front().score, steps);
    EXPECT_EQ(Cup().rankData->back().score, 101);
  }
}

TEST_F(Activities, AWaitingPrizeKeepsItsRankingThroughTheNextPeriod) {
  PassDays(3);
  QualifyAndScore(70);
  PassDays(7);
  // The new period is counted although the old score and ranking stay for the prize. Once that is
  // settled, the following period finds nothing waiting, as no new score was made.
  EXPECT_EQ(Cup().openCount, 2);
  EXPECT_TRUE(Cup().IsRankRewardWaiting());
  EXPECT_EQ(Cup().score, 70);
  Cup().SettleRankReward();
  PassDays(7);
  EXPECT_FALSE(Cup().IsRankRewardWaiting());
}

// On the Monday after a period, when none runs, its waiting prize's popup shows in its header what it asked for.
TEST_F(Activities, TheResultShowsTheBubblesOfThePeriodThatEnded) {
  PassDays(3);
  QualifyAndScore(5);
  // Read while the period still runs, to compare with the popup after its end.
  const ItemColor ended = Cup().TargetColor();
  PassDays(4);
  ASSERT_TRUE(Cup().IsRankRewardWaiting());
  Play("until scene \"main\"\nwait 3");
  GUIManager::addPop<ActivityBubbleCollect>();
  Play("wait 0.5");
  const ActivityBubbleCollect& popup = *Object::FindOfType<ActivityBubbleCollect>();
  EXPECT_TRUE(popup.icon->Self().ActiveInHierarchy());
  EXPECT_EQ(popup.icon->Picture().Name(), ResManager::getBubbleCollectIcon(ended, true).Name());
  EXPECT_EQ(popup.rule->Text(), ActivityBubbleCollect::kEndedRule);
}

TEST_F(Activities, MissingRowsMeanNoActivity) {
  DataCfg::cf_act_flowerList.clear();
  // Type 2 is the tournament. Three days on it is Thursday, which is the weekday 4 in the error
  // expected below.
  std::erase_if(DataCfg::cf_activityTargetList, [](const cf_activityTarget& row) { return row.type == 2; });
  PassDays(3);
  EXPECT_FALSE(DBActivity::ins().flower.isOpen);
  EXPECT_FALSE(Cup().isOpen);
  BattleData::BallStatistics(ItemColor::BLUE);
  BattleData::flush();
  EXPECT_EQ(Cup().score, 0);
  Play("expect-error no find activityType: BubbleCollect weekDay:4");
}

TEST_F(Activities, AStepWithoutItsRowIsAPeriodWithoutTheTournament) {
  std::erase_if(DataCfg::cf_activityTargetList,
                [](const cf_activityTarget& row) { return row.type == 2 && row.step == 1; });
  PassDays(3);
  EXPECT_TRUE(Cup().isOpen);
  PassDays(7);
  // The step moves on even though its row is gone, so a missing row costs one period and step 2
  // opens a week later.
  EXPECT_EQ(Cup().step, 1);
  EXPECT_FALSE(Cup().isOpen);
  BattleData::BallStatistics(ItemColor::RED);
  BattleData::flush();
  EXPECT_EQ(Cup().score, 0);
  PassDays(7);
  EXPECT_EQ(Cup().step, 2);
  EXPECT_TRUE(Cup().isOpen);
  Play("expect-error no find activityType: 2 step:1");
}

TEST_F(Activities, AnUnreadableDateOrAMissingListLeavesTheRestOfTheRecord) {
  // The flower has an unreadable end and the tournament lacks its ranking, yet the other values
  // must survive. The offset of +08:00 does not shift the time: midnight on the 17th stays
  // midnight, and is written back with +00:00.
  Prefs::SetString(DBActivity::KEY, R"({"flower": {"Got2RewardCount": 4, "endTime": "never"}, "bubbleCollect":
      {"isOpen": true, "isFinishOpenTarget": true, "score": 8, "endTime": "2025-03-17T00:00:00+08:00"}})");
  DB::Other_->OfflineTime("2025/03/01 00:00:00");
  EXPECT_EQ(DBActivity::ins().flower.Got2RewardCount(), 4);
  EXPECT_EQ(Cup().endTime.time, DateTime(2025, 3, 17));
  PassDays(3);
  EXPECT_NE(Prefs::GetString(DBActivity::KEY).find("2025-03-17T00:00:00+00:00"), std::string::npos);
  int place = 0;
  EXPECT_TRUE(BubbleCollectAIManager::getSortRankData(place).empty());
  EXPECT_EQ(place, 60);
}

TEST_F(Activities, AnUnreadableRecordStartsAfresh) {
  Prefs::SetString(DBActivity::KEY, "{\"flower\": [");
  // The cut-off text is dropped whole, so this is the flower's first opening.
  EXPECT_EQ(DBActivity::ins().flower.openCount, 1);
  Play("expect-error KEY_DBACTIVITY");
}

}  // namespace
}  // namespace popcove
