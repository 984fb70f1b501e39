#pragma once

#include <any>
#include <string>

#include "engine/base/event.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/control.h"

namespace popcove {

// A button with a choice of click effects and a sound of its own, whose events tell which button they come from. It
// passes its presses on to whatever takes presses around it.
class MButton final : public Control {
 public:
  enum class Transition { None, Image, Press1, Press2, Press3 };

  MButton() { pressedScale = 1; }

  bool interactable() const { return Interactable(); }
  // While off, the pointer goes through its graphic.
  void interactable(bool on);
  // Back to the place, scale and rotation it started with.
  void ResetData();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Event<MButton&> onClick;
  Event<MButton&> onDown;
  Event<MButton&> onUp;

  Transition transition = Transition::None;
  Sprite spNormal;  // the two looks of the Image transition
  Sprite spDisabled;
  bool touchani = false;  // grows while pressed
  float m_TADelay = 0.2f;
  float m_TAScale = 0.1f;
  bool bPlaySound = true;
  std::string sSoundName = "button";
  // The caller's own.
  int nTag = 0;
  std::any param;

 private:
  void OnCreate() override { ShowLook(); }
  void Start() override;
  void ShowLook();
  void Grow(float amount);
  void PlayClickEffect();

  Vec2 defaultPosition_;
  Vec2 defaultScale_{1, 1};
  float defaultRotation_ = 0;
};

}  // namespace popcove
