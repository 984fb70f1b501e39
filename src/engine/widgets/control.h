#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer.h"

namespace popcove {

class Label;

// What buttons, toggles and input fields share: being pressed, squashing under the finger, and being switched off.
// It is hit through any graphic on or below its object that is a hit target.
class Control : public Component, public PressHandler {
 public:
  // The scale under the finger, relative to whatever else scales the object. 1 keeps it still.
  float pressedScale = 0.92f;
  // Whether its graphics turn grey while it is not interactable.
  bool greysOut = false;

  // A control that is not interactable still swallows presses.
  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable);
  // Running, interactable, and in no canvas group that is not.
  bool IsUsable() const;
  bool IsPressed() const { return pressed_; }

  // The text that a player sees on it.
  virtual std::string Caption() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // After it is pressed, let go, or made interactable or not.
  virtual void OnStateChanged() {}

  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Pressed(bool pressed);
  void ShowSquash(float squash);
  void ShowGrey(bool grey);

  bool interactable_ = true;
  bool pressed_ = false;
  float squash_ = 0;  // 0 at rest, 1 fully pressed
  float squashSpeed_ = 0;
  Vec2 restScale_{1, 1};
  Vec2 shownScale_{1, 1};
  std::vector<std::pair<Ref<Label>, Color>> outlinesBeforeGrey_;
};

}  // namespace popcove
