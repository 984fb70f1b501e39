#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

// Offers a help item for a video at the start of a level, to a player who lost the last one. It comes at most twice in
// a run, and never twice on one level.
class RandomItemDialog final : public BasePop {
 public:
  static inline bool isLastGameFail = false;

  static bool CanShow();
  // Counts a level start, to keep the showings apart.
  static void LevelAccumulation();

  Ref<Button> adGetButton;
  Ref<Button> closeButton;

 private:
  static constexpr int kStartsBetweenShowings = 5;

  void setup() override;
  void performClose() override;
  void OnAdGetButtonClick();

  static inline bool isShowed = false;
  static inline bool isCanShow = true;
  static inline int showTimes = kStartsBetweenShowings;  // level starts since the last showing
  static inline int closeLevelId = 0;                    // where it was first closed
};

}  // namespace popcove
