#pragma once

#include "gameplay/board/game_state.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;

// Offers more moves, for gold or a video, when they have run out. Closing it gives the level up.
class PreFailedPanel final : public BasePop {
 public:
  void onBackKey() override { GiveUp(); }
  void OnBuyButtonClick();
  void OnAdButtonClick();
  // Hides the close button, and lets it fade back in after a while.
  void SetCloseButtonShow();

  Ref<Label> showText;
  Ref<Label> buyButtonText;
  Ref<Label> adButtonText;
  Ref<Label> tipText;
  Ref<Button> buyButton;
  Ref<Button> adButton;
  Ref<Button> closeButton;
  Ref<Object> buyButtonFree;
  Ref<Object> buyButtonBuy;
  Ref<Object> adPartObj;  // stands in for the video button once that has been used on this level
  Ref<Image> helpItemIconImage;

 private:
  void setup() override;
  void performClose() override;

  void GiveUp();
  void InitUI();
  void SetHelpItem();
  void HideCloseButton();
  Routine RevealCloseButton();
  void Revive(int moves, const char* reviveType, int reviveNums);

  bool isGameFristShow = false;  // the player has never run out of moves before
  bool isGameOver = true;
  int needGold = 0;
  GameHelpType gameHelpType = GameHelpType::None;  // comes with a continue for gold
  RoutineHandle reveal_;
};

}  // namespace popcove
