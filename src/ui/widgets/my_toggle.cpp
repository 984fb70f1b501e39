#include "ui/widgets/my_toggle.h"

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.1f;

}  // namespace

void MyToggle::OnCreate() {
  onValueChanged.Add({this, &MyToggle::ShowMark});
  ShowMark(IsOn());
}

void MyToggle::ShowMark(bool on) {
  if (!checkMark) return;
  auto& group = checkMark->GetOrAdd<CanvasGroup>();
  Tweens::Kill(group);
  Tween fade = Tweens::Fade(group, on ? 1 : 0, kFadeTime).OwnedBy(*this);
  if (!fades) fade.Complete();
}

}  // namespace popcove
