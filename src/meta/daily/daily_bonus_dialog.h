#pragma once

#include <map>
#include <vector>

#include "core/types/items.h"
#include "data/records/owed_reward.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class Label;
class RewardItem;
class Rig;

// One of the three mystery boxes.
class DailyRewardBox final : public Component {
 public:
  void addOpenCall(Action call) { openCall = std::move(call); }
  void setCanClick(bool canClick);
  void open();
  // Takes the box away.
  void close();
  Vec2 getFlyPos() const;
  void setState();
  bool IsOpened() const { return isOpended; }

  Ref<Button> openBtn;
  Ref<Rig> boxAnim;  // "light", "nochoose", "choose" and "choose-idel"
  Ref<Object> flyPos;

 private:
  void Start() override;

  bool canClick = false;
  bool isOpended = false;
  Action openCall;
};

// Once a day: three closed boxes, of which the player opens one. What is in it is drawn from the day's three reward
// boxes, and may be doubled by a video.
class DailyBonusDialog final : public BasePop {
 public:
  static constexpr float flyTime = 1;

  Ref<Object> titleObj;
  Ref<Label> desc;
  Ref<Object> flyPos1;
  Ref<Object> flyPos2;
  Ref<Object> flyInPos;
  Ref<Object> boxContent;
  Ref<Object> rewardContent;
  std::vector<Ref<DailyRewardBox>> boxes;
  Ref<Button> adButton;
  Ref<Button> claimButton;
  Ref<Object> itemsObj;  // the boosters' counters, shown when one flies to them
  Ref<Object> rainbowTf;
  Ref<Object> lightingTf;
  Ref<Object> bombTf;
  Ref<Object> energeTf;
  Ref<Object> week;                   // the seven days of the cycle, shown until a box is opened
  std::vector<Ref<Object>> dayDone;   // a tick on each day, shown on the days received
  std::vector<Ref<Object>> dayToday;  // a light on each day, shown on today's

 private:
  void setup() override;
  void performClose() override;

  void Fill();
  void ShowWeek();
  // The lines go into their boxes, one a frame, and then the boxes can be picked.
  Routine FillBoxes();
  void openBoxCall();
  // The contents are drawn by weight and come out of the opened box one line after another.
  Routine flyGotItems(std::vector<Ref<RewardItem>> lines);
  void OfferOrClaim();
  void OnClaim() { ItemFly(0.01f); }
  void OnAd();
  void OnVideoAnswer(const std::string& answer);
  void ItemFly(float time);
  Routine FlyOut(float time);
  // The bonus is received at the draw, and what it drew owed until it is granted.
  void Commit(const std::vector<Ref<RewardItem>>& lines);
  // Grants what was won, once, however the popup ends.
  void Grant();

  int day = 1;
  std::vector<int> allRewardWeights;
  std::vector<std::vector<Ref<RewardItem>>> allRewardItems;
  std::vector<Ref<RewardItem>> gotRewardItems;
  int openBoxCount = 0;
  std::map<MyItemType, Ref<Object>> dicItemTargetTf;  // where each kind flies; the rest fly away
  RewardMap won_;
  int scale_ = 1;  // 2 once a video has doubled it
  OwedReward owed_;
  bool granted_ = false;
};

}  // namespace popcove
