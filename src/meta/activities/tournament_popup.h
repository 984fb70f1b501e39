#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class BubbleCollectScroll;
class Image;
class Label;
class ProgressBar;

// The tournament: how far the player is from qualifying, then the ranking, and at last its prize.
class ActivityBubbleCollect final : public BasePop {
 public:
  // Opened over the start panel, it does not open another.
  void show(bool overStartPanel) { isStartPanelOpen = overStartPanel; }
  void onBackKey() override;

  Ref<Button> closeBtn;
  Ref<Button> okBtn;
  Ref<Button> tipBtn;
  Ref<BubbleCollectScroll> scroll;
  Ref<Object> openTrans;        // all that belongs to the ranking
  Ref<Object> openTargetTrans;  // all that belongs to qualifying
  Ref<Object> timeAndTip;
  Ref<Image> icon;  // the bubbles that score
  Ref<Label> rule;  // beside the icon
  Ref<Label> textRank;
  Ref<Label> desc;
  Ref<Label> textTime;
  Ref<ProgressBar> slider;

  static constexpr int kQualifyingGold = 100;
  static constexpr const char* kOpenRule = "Pop these bubbles and win the level to score!";
  static constexpr const char* kEndedRule = "The cup that ended counted these bubbles.";

 private:
  void setup() override;
  void performClose() override;

  void Fill();
  void ShowTarget(bool hasEnded);
  void ShowResult();
  void ShowClosed();
  void ShowQualifying();
  void ShowQualified();
  void ShowRanking(bool isLast);
  void FreshTimeAndTip(bool up);
  void OfferPlay(const std::string& label);

  void TakeReward();
  void AfterCheckTakeReward();
  void ShowNewPeriod();
  void ClickTip();
  void ClickOk();
  void ShowStartPanel();

  bool isStartPanelOpen = false;
  // What the close button and the back key do; nothing while a prize is on its way.
  Action leave_;
};

}  // namespace popcove
