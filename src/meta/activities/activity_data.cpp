/*
 * Keeps the progress of the two activities and turns won levels into milestones, scores and owed
 * rewards. CountWin grows the flower and books a milestone's box as a debt, which is paid when it
 * is granted or just before the next debt is booked. addScore first counts towards the qualifying
 * target, then from zero again for the ranking against the rivals, who also move on for time away.
 * checkRankReward closes a period and SettleRankReward clears it. The tournament's newOpenReset
 * does not save by itself, so its caller must.
 */
#include "meta/activities/activity_data.h"

#include <algorithm>

#include "core/scenes/global_master.h"
#include "data/config/data_cfg.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "meta/activities/rivals.h"
#include "meta/activities/schedule.h"

namespace popcove {
namespace {

// What follows is a fraction of a second or the offset of local time, and neither matters.
constexpr std::size_t kDateTimeLength = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
// Reaching it counts a period as one that the player took part in.
constexpr int kCountedMilestone = 2;
constexpr int kSecondsPerRivalStep = 3600;
constexpr int kMostCatchUpSteps = 10;

}  // namespace

bool JsonCodec<PeriodEnd>::Read(const Json& json, PeriodEnd& end, JsonFault&) {
  end.time = DateTime::Parse(std::string_view(json.AsText()).substr(0, kDateTimeLength));
  return true;
}

int ActivityDataChild::SecondsLeft() const {
  int hasDay = 0;
  if (!isOpen || !ActivityDataManager::isOpen(*cfg, hasDay)) return 0;
  return ActivityDataManager::getRemainTime(*cfg).WholeSeconds();
}

void ActivityDataChild::Report(int level, int targetType, int operationStep, int operationNum) const {
  GlobalMaster::LogEventTrack("Operation_Event", {{"LevelId", level},
                                                  {"OprationalType", getIType()},
                                                  {"TargetType", targetType},
                                                  {"Operationstep", operationStep},
                                                  {"OperationNum", operationNum},
                                                  {"IsNew", GlobalMaster::IsNew()},
                                                  {"Playdays", GlobalMaster::instance->PlayDays}});
}

// The flower

bool ActivityFlowerData::IsPlayable() const {
  std::vector<cf_act_flower> milestones = Milestones();
  return !milestones.empty() && milestones.front().progress > 0;
}

std::vector<cf_act_flower> ActivityFlowerData::Milestones() const {
  std::vector<cf_act_flower> rows;
  for (const cf_act_flower& row : DataCfg::cf_act_flowerList) {
    if (tarCfg && row.targetId == tarCfg->target) rows.push_back(row);
  }
  return rows;
}

const cf_act_flower& ActivityFlowerData::Reached(const std::vector<cf_act_flower>& milestones, int progress) {
  // The rows run downwards, so this finds the first one not above the progress. With milestones at
  // 10, 5 and 2, a progress of 6 gives 5, while a progress of 1 finds none and falls back to 2.
  auto reached = std::ranges::lower_bound(milestones, progress, std::greater{}, &cf_act_flower::progress);
  return reached != milestones.end() ? *reached : milestones.back();
}

bool ActivityFlowerData::CountWin(bool isNewLevel) {
  if (!isOpen || !isNewLevel) return false;
  const std::vector<cf_act_flower> milestones = Milestones();
  Progress(Progress_ + 1);
  const cf_act_flower& reached = Reached(milestones, Progress_);
  // The equality does two things: it pays a milestone just on the win that reaches it, and it
  // rules out the lowest row, which Reached also returns before that row is reached.
  bool pays = Progress_ == reached.progress && reached.rewardId > 0;
  if (pays) OweReward(reached.rewardId);
  // Past the top of the gauge there is nothing more to tell.
  bool wasFull = Progress_ - 1 >= milestones.front().progress;
  // With a top of 10, the tenth step can still be reported and the eleventh cannot.
  if (wasFull || (!pays && reached.state != 1)) return true;
  if (reached.progress == kCountedMilestone) Got2RewardCount(Got2RewardCount_ + 1);
  Report(DB::Other_->OpenLevel(), tarCfg ? tarCfg->targetType : 0, reached.progress, Got2RewardCount_);
  GlobalMaster::UserSet({{"OperationNum", Got2RewardCount_}});
  return true;
}

void ActivityFlowerData::OweReward(int rewardId) {
  // There is room for one debt, so an earlier one is paid out before its id is overwritten.
  GrantOwedReward();
  Change(owedRewardId, rewardId);
}

void ActivityFlowerData::GrantOwedReward() {
  if (owedRewardId <= 0) return;
  RewardMap items = RewardBoxDataManager::getRewardsById(owedRewardId);
  // The debt is cleared and saved once its id has served the lookup, and before the items are
  // added, so that it cannot be granted again.
  OnRewardGranted();
  DB::User_->addItems(items, 1, kRewardSource);
}

// The tournament

void ActivityBubbleData::newOpenReset() {
  rankData.reset();
  lastRank = 0;
  isFinishOpenTarget = false;
  score = oldScore = 0;
}

float ActivityBubbleData::QualifyingProgress() const {
  return static_cast<float>(score) / static_cast<float>(std::max(1, tarCfg->openTarget));
}

void ActivityBubbleData::addScore(int value, bool refreshRobot) {
  if (!isOpen) return;
  oldScore = score;
  if (value <= 0) return;
  score += value;
  if (isFinishOpenTarget) {
    if (refreshRobot) BubbleCollectAIManager::RefreshRobotData(rankData);
  } else if (score >= tarCfg->openTarget) {
    // The surplus is dropped: at 90 of 100, a win of 25 qualifies with a ranking score of 0, not
    // 15.
    score = oldScore = 0;
    isFinishOpenTarget = true;
    bTakeFinishOpenTargetReward = false;
    BubbleCollectAIManager::ResetRobotData(rankData);
  }
  saveData();
}

void ActivityBubbleData::loginRefresh() {
  DateTime now = DateTime::Now();
  DateTime left = DateTime::Parse(DB::Other_->OfflineTime()).value_or(now);
  refreshRank((std::min(now, endTime.time.value_or(now)) - left).WholeSeconds());
}

void ActivityBubbleData::refreshRank(int secondsAway) {
  if (!isFinishOpenTarget || !isOpen) return;
  // Whole steps count, up to ten: 9000 seconds give 2 and 90000 give 10. A negative time, as when
  // the period ended before the player left, gives none.
  int steps = std::min(secondsAway / kSecondsPerRivalStep, kMostCatchUpSteps);
  for (int i = 0; i < steps; ++i) BubbleCollectAIManager::RefreshRobotData(rankData);
  saveData();
}

void ActivityBubbleData::checkRankReward() {
  // A reward that is still waiting keeps its score and ranking untouched.
  if (HasRankReward) return;
  // A score alone is not enough, since before qualifying it counts towards the target and not the
  // ranking.
  if (score != 0 && rankData) {
    HasRankReward = true;
    HasTakeReward = false;
  } else {
    IsShowGuide_ = false;
    SettleRankReward();
  }
  saveData();
}

void ActivityBubbleData::SettleRankReward() {
  HasRankReward = false;
  HasTakeReward = true;
  newOpenReset();
  saveData();
}

void ActivityBubbleData::ReportStage(Stage stage, int operationStep) const {
  Report(DB::Other_->MaxLevel(), static_cast<int>(stage), operationStep, openCount);
}

}  // namespace popcove
