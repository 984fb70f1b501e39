// What is saved of the two timed activities: the flower event and the bubble-collect tournament.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/item_color.h"
#include "data/config/feature_tables.h"
#include "engine/base/callback.h"
#include "engine/base/date_time.h"

namespace popcove {

enum class ActivityType { Flower = 1, BubbleCollect = 2 };
ENUM_NAMES(ActivityType, Flower, BubbleCollect)

enum class ActivityTargetType {
  RoseRed = 1,
  RoseBlue,
  RoseWhite,
  Tulip,
  Carnation,
  BlueBubble = 8,
  GreenBubble,
  RedBubble,
  VioletBubble,
  YellowBubble,
  PinkBubble,
};
ENUM_NAMES(ActivityTargetType, RoseRed, RoseBlue, RoseWhite, Tulip, Carnation, BlueBubble, GreenBubble, RedBubble,
           VioletBubble, YellowBubble, PinkBubble)

// A saved time that is absent when it cannot be read, instead of spoiling the record around it.
struct PeriodEnd {
  std::optional<DateTime> time;
};

template <>
struct JsonCodec<PeriodEnd> {
  static Json Write(const PeriodEnd& end) { return end.time ? Json(end.time->ToIsoString()) : ToJson(end.time); }
  static bool Read(const Json& json, PeriodEnd& end, JsonFault&);
};

// An activity's current period. Days are DateTime::DayNumber.
class ActivityDataChild {
 public:
  static constexpr int kNever = -1;

  virtual ~ActivityDataChild() = default;

  int getIType() const { return static_cast<int>(getType()); }
  virtual ActivityType getType() const = 0;
  // Clears the progress for a new period.
  virtual void newOpenReset() = 0;
  // Whether the tables and the record allow this period to be played.
  virtual bool IsPlayable() const = 0;

  // Whether the activity has introduced itself in this period.
  bool IsShowGuide() const { return IsShowGuide_; }
  void IsShowGuide(bool shown) { Change(IsShowGuide_, shown); }
  // 0 while it is closed.
  int SecondsLeft() const;
  void saveData() const { onSaveData(); }

  int lastOpenDay = kNever;
  int completeDay = kNever;
  int step = kNever;
  bool isOpen = false;
  int openCount = 0;
  PeriodEnd endTime;

  // Rows of the tables. The first two are set while the activity is open.
  const cf_activity* cfg = nullptr;
  const cf_activityTarget* tarCfg = nullptr;
  const cf_activityTarget* tarCfgOld = nullptr;
  Action onSaveData;

 protected:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    saveData();
  }
  // Sends "Operation_Event".
  void Report(int level, int targetType, int operationStep, int operationNum) const;

  bool IsShowGuide_ = false;
};

class ActivityFlowerData final : public ActivityDataChild {
 public:
  ActivityType getType() const override { return ActivityType::Flower; }
  void newOpenReset() override { Progress(0); }
  bool IsPlayable() const override;

  int Progress() const { return Progress_; }
  void Progress(int steps) { Change(Progress_, steps); }
  int Got2RewardCount() const { return Got2RewardCount_; }
  void Got2RewardCount(int count) { Change(Got2RewardCount_, count); }

  // This period's, highest progress first.
  std::vector<cf_act_flower> Milestones() const;
  // The highest that the progress has reached, or the lowest of all. The period must have milestones.
  static const cf_act_flower& Reached(const std::vector<cf_act_flower>& milestones, int progress);
  // A new level won while the event is open grows the flower a step, and a milestone that it reaches is owed and
  // reported at once. Answers whether it grew.
  bool CountWin(bool isNewLevel);

  // A milestone's box is owed from the win that reaches it until it is granted, so that no ending can lose it.
  void OweReward(int rewardId);
  void OnRewardGranted() { Change(owedRewardId, 0); }
  // Without any display.
  void GrantOwedReward();

  static constexpr const char* kRewardSource = "Opreation_Flower";

  JSON_FIELDS(lastOpenDay, completeDay, step, isOpen, openCount, endTime, IsShowGuide_, Progress_, Got2RewardCount_,
              owedRewardId)

 private:
  int Progress_ = 0;
  int Got2RewardCount_ = 0;
  int owedRewardId = 0;
};

// One line of the tournament's ranking.
struct BubbleCollectRankData {
  bool isRobot = true;
  int head = 0;
  std::string name;
  int score = 0;
  JSON_FIELDS(isRobot, head, name, score)
};
using Ranking = std::vector<BubbleCollectRankData>;

class ActivityBubbleData final : public ActivityDataChild {
 public:
  // The "TargetType" of the tournament's analytics.
  enum class Stage { Opened, Qualified, Ranked };

  ActivityType getType() const override { return ActivityType::BubbleCollect; }
  void newOpenReset() override;
  bool IsPlayable() const override { return tarCfg && !HasPeriodBeenJudged(); }

  // NONE without a target.
  ItemColor TargetColor() const { return tarCfg ? static_cast<ItemColor>(tarCfg->targetType) : ItemColor::NONE; }
  // From 0 to 1, while it is open.
  float QualifyingProgress() const;
  // Such a period stays closed even if the clock is set back into it.
  bool HasPeriodBeenJudged() const { return lastOpenDay > completeDay; }
  bool IsRankRewardWaiting() const { return HasRankReward && !HasTakeReward; }
  bool IsOpenRewardWaiting() const { return isFinishOpenTarget && !bTakeFinishOpenTargetReward; }

  // Credits a won level's bubbles.
  void addScore(int value, bool refreshRobot);
  // Lets the rivals play for the time since the last run.
  void loginRefresh();
  // At the end of a period: leaves a rank reward waiting, or clears up.
  void checkRankReward();
  void OnOpenRewardGranted() { Change(bTakeFinishOpenTargetReward, true); }
  // Also clears the score that earned it, so that it can never pay twice.
  void SettleRankReward();
  void ReportStage(Stage stage, int operationStep) const;

  bool isFinishOpenTarget = false;  // qualified for the ranking
  bool bTakeFinishOpenTargetReward = false;
  int score = 0;
  int oldScore = 0;                 // before the latest win
  std::optional<Ranking> rankData;  // the rivals, once qualified
  int lastRank = 0;
  bool HasRankReward = false;
  bool HasTakeReward = false;

  JSON_FIELDS(lastOpenDay, completeDay, step, isOpen, openCount, endTime, IsShowGuide_, isFinishOpenTarget,
              bTakeFinishOpenTargetReward, score, oldScore, rankData, lastRank, HasRankReward, HasTakeReward)

 private:
  void refreshRank(int secondsAway);
};

struct ActivityData {
  ActivityFlowerData flower;
  ActivityBubbleData bubbleCollect;
  JSON_FIELDS(flower, bubbleCollect)
};

}  // namespace popcove
