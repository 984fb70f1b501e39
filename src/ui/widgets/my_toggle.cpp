#include "ui/widgets/my_toggle.h"

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.1f;

}  // namespace

void MyToggle::OnCreate() {
  onValueChanged.Add({this, [this](bool on) { ShowMark(on, fades); }});
  // A box that opens unticked must not show a tick fading away.
  ShowMark(IsOn(), false);
}

void MyToggle::ShowMark(bool on, bool fade) {
  if (!checkMark) return;
  auto& group = checkMark->GetOrAdd<CanvasGroup>();
  Tweens::Kill(group);
  Tween tween = Tweens::Fade(group, on ? 1 : 0, kFadeTime).OwnedBy(*this);
  if (!fade) tween.Complete();
}

}  // namespace popcove
