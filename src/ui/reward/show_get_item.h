#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/reward_boxes.h"
#include "data/records/owed_reward.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class CanvasGroup;
class ParticleSystem;
class RewardBox;
class RewardCounters;
class RewardItem;

// The one popup through which rewards are paid. It shows them, out of a box or not, may offer to double them for a
// video, grants them, and flies each to its counter.
//
//   GUIManager::addPop<ShowGetItem>(afterwards).Show({{MyItemType::Gold, 100}}, "LuckyWheel");
//
// However it ends (the back key, a change of scene, the end of the run), it has granted exactly once and run its close
// action. What it holds when the game is killed is granted at the next start.
class ShowGetItem final : public BasePop {
 public:
  enum class State { OpenBoxPre, OpenBoxing, ShowAD, ShowClaim, FlyItem, End };
  static constexpr float flyTime = 1;

  // Call exactly one of these four. `source` is reported as the way the items were got; `placement` names the video
  // that doubles them, and is empty for no offer.
  void Show(RewardMap rewards, std::string source, RewardBoxType boxType = RewardBoxType::NONE,
            std::string placement = {}, bool claimFirst = false);
  // The row chooses the box, and whether there is an offer.
  void ShowByCfg(const cf_rewardBox* cfg, std::string source, std::string placement = {});
  // Without a backdrop.
  void ShowOne(MyItemType kind, int amount, std::string source, std::string placement = {});
  // Takes over an icon that is on screen, and goes straight to the fly-out.
  void showOneItem(RewardMap rewards, RewardItem& icon, std::string source);

  // For a payer that offers its reward again until it has heard of the grant, in the frame of which this runs. A
  // display that has one owes nothing when it is destroyed without closing, or killed. Set it before handing over the
  // rewards.
  Action onGranted;

  Ref<Object> itemRoot1;
  Ref<Object> itemRoot2;
  Ref<Object> flyPos2;  // the flights bend towards it
  Ref<Object> boxItemStartPos;
  Ref<Object> boxItemFlyPos;
  Ref<Object> itemRootBox;
  Ref<RewardBox> box;
  Ref<Button> adButton;
  Ref<Button> claimButtonPre;  // takes the rewards as they are, beside the offer
  Ref<Button> claimButton;
  Ref<RewardCounters> counters;
  Ref<ParticleSystem> goldEff;
  Ref<CanvasGroup> decoration;  // the title and the light

 private:
  bool popJudge() override { return items.has_value(); }
  void setup() override;
  void performClose() override;
  void OnDestroy() override;

  void ChangeState(State state);
  void setButtonsState();
  void OpenBox();
  Routine flyGotItems();
  void setItems();
  void ShowGoldEff();
  void adButtonClick();
  void OnVideoAnswer(const std::string& answer);
  void closeAndClaim();

  Routine ItemFly();
  void FlyOut(RewardItem& icon);
  void NoteDebt();
  void Grant();
  void EndUnseen();
  void RevealEquipment() const;

  std::optional<RewardMap> items;
  std::string srcTag;
  std::string adTag;
  RewardBoxType type = RewardBoxType::NONE;
  bool canShowClaim = false;
  std::vector<Ref<RewardItem>> lsItems;
  int _rewardScale = 1;
  float flyItemDeley = 1;
  State _willstate = State::OpenBoxPre;
  State _state = State::OpenBoxPre;
  OwedReward debt_;
  bool granted_ = false;
};

}  // namespace popcove
