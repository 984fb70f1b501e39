/*
 * Switches a toggle's two look objects and keeps its group to one choice, with taps and code both
 * going through Change.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/button.h"

namespace popcove {

void Toggle::Looks(Object* whenOn, Object* whenOff) {
  whenOn_ = whenOn;
  whenOff_ = whenOff;
  ShowLook();
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::Group(ToggleGroup* group) {
  group_ = group;
  if (!group || !on_) return;
  if (Toggle* previous = group->Chosen(); previous && previous != this) previous->IsOn(false);
  group->chosen_ = this;
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsUsable() || (on_ && group_ && !group_->allowSwitchOff)) return;
  Button::OnAnyClick().Raise();
  IsOn(!on_);
}

void Toggle::Change(bool on, bool notify) {
  if (on == on_) return;
  // Read before chosen_ is overwritten; the group then names the new toggle before the listeners
  // of either one run.
  Toggle* previous = on && group_ ? group_->Chosen() : nullptr;
  on_ = on;
  if (on && group_) group_->chosen_ = this;
  ShowLook();
  if (previous) previous->Change(false, notify);
  // The other toggle's listeners may have changed this one again.
  if (notify && on == on_) onValueChanged.Raise(on);
}

void Toggle::ShowLook() {
  if (whenOn_) whenOn_->Active(on_);
  if (whenOff_) whenOff_->Active(!on_);
}

Toggle* ToggleGroup::Chosen() const {
  // chosen_ is left as it is when a toggle goes off or changes group, so both are checked here.
  return chosen_ && chosen_->IsOn() && chosen_->Group() == this ? chosen_.Get() : nullptr;
}

}  // namespace popcove
