#pragma once

#include "data/records/owed_reward.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Ends a relic bonus level, paying gold in proportion to its goal count.
class WinPanelBonus final : public BasePop {
 public:
  Ref<Label> getGoldText;
  Ref<Button> nextButton;

 private:
  void setup() override;
  bool isCloseToMainScene() override { return true; }
  // Pays first. The panel goes when the reward display does.
  void performClose() override;

  int getGold = 0;
  OwedReward debt_;  // until the reward display takes it over
};

}  // namespace popcove
