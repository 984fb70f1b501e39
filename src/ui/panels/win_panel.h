#pragma once

#include <array>

#include "ui/popup/base_pop.h"

namespace popcove {

class FlowerCom;
class Label;

// Ends a won level: stamps the stars and counts up the score of a win that is already stored, shows the flower's
// growth, and now and then offers gold for a video. It closes to the map or, among the first levels, straight into
// the next one.
class WinPanel final : public BasePop {
 public:
  void OnAdGetGoldButtonClick();

  std::array<Ref<Object>, 3> stars;
  Ref<FlowerCom> flower;  // hidden at first; its parent grows to hold it
  Ref<Label> score;
  Ref<Label> getGoldText;
  Ref<Label> levelText;
  Ref<Button> nextButton;
  Ref<Button> BottomNextButton;  // the way on without the video
  Ref<Object> nextTextObj;
  Ref<Object> getGoldTextObj;
  Ref<Object> FrieworkObj;

 private:
  void setup() override;
  bool isCloseToMainScene() override { return true; }
  void performClose() override;

  void ShowFlowerIfOpen(bool grewOnThisWin);
  void CountTowardsGoldOffer(int level);
  Routine StampStars();
  Routine CountScore();
  void InitUI();

  static inline int GetGolodTimes = 0;   // gold offers made in this run
  static inline int PassLevelTimes = 0;  // counted wins since the last

  int starCount = 0;
  int scoreCount = 0;
  bool isCanGetGold = false;
  int getGold = 0;
};

}  // namespace popcove
