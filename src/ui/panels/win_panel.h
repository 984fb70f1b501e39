#pragma once

#include <array>

#include "ui/popup/base_pop.h"

namespace popcove {

class FlowerCom;
class Label;

// Ends a won level: stores the result, stamps the stars, opens the next level, and now and then offers gold for a
// video. It closes to the map or, among the first levels, straight into the next one.
class WinPanel final : public BasePop {
 public:
  // Ignored until the next level is open, which would otherwise stay locked.
  void onBackKey() override;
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

  void ShowFlowerIfOpen();
  void SaveLevelInfo(int level);
  void CountTowardsGoldOffer(int level);
  Routine StampStars();
  Routine CountScore();
  void OpenNextLevel();
  void InitUI();

  static inline int GetGolodTimes = 0;   // gold offers made in this run
  static inline int PassLevelTimes = 0;  // counted wins since the last

  int starCount = 0;
  int scoreCount = 0;
  bool isCanGetGold = false;
  int getGold = 0;
  bool nextLevelOpen_ = false;
};

}  // namespace popcove
