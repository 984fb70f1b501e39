/*
 * Passes a usable click to the shared event, unless silent, and then to the button's own.
 */
#include "engine/widgets/button.h"

#include "engine/base/immortal.h"

namespace popcove {

Event<>& Button::OnAnyClick() {
  struct Shared {
    Event<> onAnyClick;
  };
  return Immortal<Shared>().onAnyClick;
}

void Button::Click() {
  if (!IsUsable()) return;
  if (!silent) OnAnyClick().Raise();
  onClick.Raise();
}

}  // namespace popcove
