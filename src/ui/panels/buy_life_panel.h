#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

// Sells a pack of lives for gold, or gives one for a video.
class BuyLifePanel final : public BasePop {
 public:
  Ref<Button> buyButton;
  Ref<Button> adButton;
  Ref<Button> closeButton;
  Ref<Object> purse;  // the player's gold, where the main screen's top bar does not show it already
  int buyFullLivesGlod = 7000;
  int buyLives = 5;
  int adLives = 1;
  int levelId = 0;  // the level being played, if any

 private:
  void setup() override;
  void OnBuyButtonClick();
  void OnAdButtonClick();
};

}  // namespace popcove
