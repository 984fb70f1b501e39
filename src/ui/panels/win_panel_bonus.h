#pragma once

#include <optional>

#include "data/records/owed_reward.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Ends a relic bonus level, paying gold in proportion to its goal count.
class WinPanelBonus final : public BasePop {
 public:
  // In the frame in which the bonus level ends: draws its gold and notes it owed, drops the relic photo that a win
  // brings and reports the end, so that a kill before the panel has closed loses none of it and repeats none of it.
  // The panel that follows shows it.
  static void Decide();

  Ref<Label> getGoldText;
  Ref<Button> nextButton;

 private:
  void setup() override;
  bool isCloseToMainScene() override { return true; }
  // Pays first. The panel goes when the reward display does.
  void performClose() override;

  struct Decided {
    int gold = 0;
    OwedReward debt;  // until the reward display takes it over
  };
  // From the end of the bonus level until its panel closes.
  static inline std::optional<Decided> decided_;

  int getGold = 0;
};

}  // namespace popcove
