// Where the activities show on other screens: their side buttons, and the tournament's line on the win panel.
#pragma once

#include "engine/base/json.h"
#include "engine/scene/object.h"

namespace popcove {

class BasePop;
class Button;
class CanvasGroup;
class Image;
class Label;
class ProgressBar;
class Rig;

// Opens the tournament, and queues it unasked when it has news: a new period or a prize.
class ButtonBubbleCollect final : public Component {
 public:
  Ref<Button> btn;
  Ref<Image> icon;
  Ref<Label> textTime;
  Ref<ProgressBar> slider;
  // Set for the copy that stands over the start panel.
  bool isStartPanelOpen = false;

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowState(const Json& = {});
  void ShowPopActivity();
  void bubbleButtonClick();

  // All copies hear the same news, but only one popup is to tell it.
  static inline Ref<BasePop> popup_;
};

// Shows how long the flower still grows, and opens its description.
class ButtonFlower final : public Component {
 public:
  Ref<Button> btn;
  Ref<Rig> flower;
  Ref<Label> textTime;

 private:
  void Start() override;
  void ShowState();
};

// What this win has brought the tournament.
class BubbleColletScore final : public Component {
 public:
  // What it takes the place of, if anything.
  Ref<Object> goHide1;
  Ref<Object> goHide2;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> textScore;
  Ref<Image> icon;

 private:
  void Start() override;
};

}  // namespace popcove
