#pragma once

#include "engine/base/event.h"
#include "engine/widgets/control.h"

namespace popcove {

class ToggleGroup;

// A control that is on or off, and changes when tapped.
class Toggle : public Control {
 public:
  // Raised for every change, whether the player or the code made it.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void IsOn(bool on) { Change(on, true); }
  void SetWithoutNotify(bool on) { Change(on, false); }

  // The objects that are active only while it is on and only while it is off. Either may be null.
  void Looks(Object* whenOn, Object* whenOff = nullptr);

  ToggleGroup* Group() const;
  void Group(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Change(bool on, bool notify);
  void ShowLook();

  bool on_ = false;
  Ref<Object> whenOn_;
  Ref<Object> whenOff_;
  Ref<ToggleGroup> group_;
};

// At most one of its toggles is on. The one going off hears of it before the one coming on.
class ToggleGroup : public Component {
 public:
  // Whether a tap may switch off the toggle that is on. Code always may.
  bool allowSwitchOff = false;

  // The toggle that is on, if any.
  Toggle* Chosen() const;

 private:
  friend class Toggle;

  Ref<Toggle> chosen_;
};

}  // namespace popcove
