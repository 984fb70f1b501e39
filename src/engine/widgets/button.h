#pragma once

#include "engine/base/event.h"
#include "engine/widgets/control.h"

namespace popcove {

//   okButton->onClick.Add({this, &Notice::Close});
class Button : public Control {
 public:
  Button() { greysOut = true; }

  Event<> onClick;
  // Keeps its clicks from OnAnyClick: for backdrops, and for buttons that make a sound of their own.
  bool silent = false;

  // Raised before a button's or a toggle's own listeners, so that the game can play its click sound.
  static Event<>& OnAnyClick();

  // As a tap would: nothing happens unless it is usable.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace popcove
