// The bar at the top of a level, and the three stars on it.
#pragma once

#include "engine/scene/component.h"

namespace popcove {

class Animator;
class Image;
class ProgressBar;

// Shows the score on its way to the third star, or the health a boss has left. Its object's pivot is its left end.
class ProgressBarScript final : public Component {
 public:
  static inline Ref<ProgressBarScript> Instance;

  void UpdateDisplay(float x);
  void ResetBar();
  // Hands the stars to the board, and puts each where its score is.
  void PrepareStars();
  void AddValue(float x);
  // A full bar is also reset.
  bool IsFull();

 private:
  void Start() override;

  Ref<ProgressBar> slider;
  float maxWidth = 1;
};

// A star that is earned: it appears over the board and flies to its place. Its object is hidden until then.
class StarContorl final : public Component {
 public:
  void Show() { StartRoutine(ShowStar()); }

  Ref<Object> starEffObj;
  Ref<Animator> starAnimator;
  Ref<Image> starImage;
  Ref<Object> p1;  // where the flight starts
  Ref<Object> p2;  // what it curves towards

 private:
  Routine ShowStar();
};

}  // namespace popcove
