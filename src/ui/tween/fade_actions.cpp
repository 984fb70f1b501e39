/*
 * Fades and colour blends, stepped by frame or handed to a tween. ActionFade has two independent
 * paths: fade sets a rate that Update applies, while fade2 runs a tween, and both finish in End.
 * ActionColorFill records its two colours, and its Update blends between them.
 */
#include "ui/tween/fade_actions.h"

#include "engine/app/time.h"

namespace popcove {

void ActionFade::fade(float _allChangeTime, float _toAlpha, Action _endCall, bool _isNeedDestroy) {
  toAlpha = Clamp01(_toAlpha);
  Group().Alpha(1 - toAlpha);
  // The divisor is at least one frame, so a zero time does not divide by zero. A 2 s fade to 1
  // rises by 0.5 a second.
  deltaAlpha = (toAlpha - Group().Alpha()) / std::max(_allChangeTime, Time::Delta());
  endCall = std::move(_endCall);
  isNeedDestroy = _isNeedDestroy;
  toAlphaTag = true;
}

void ActionFade::fade2(float time, float alpha, Action end, bool destroy) {
  tw.Kill();
  Group().Alpha(1 - alpha);
  tw = Tweens::Fade(Group(), alpha, time).Ease(Ease::Linear).OwnedBy(*this);
  tw.OnComplete({this, [this, end = std::move(end), destroy] { End(end, destroy); }});
}

void ActionFade::OnCreate() {
  isNeedDestroy = false;
  if (autoShow) fadeShow();
}

void ActionFade::Update() {
  if (!toAlphaTag) return;
  float alpha = Group().Alpha() + Time::Delta() * deltaAlpha;
  // Positive while the target still lies ahead. Rising from 0.98 to 1.03 makes it negative, so the
  // alpha snaps to exactly 1.
  toAlphaTag = (toAlpha - alpha) * deltaAlpha > 0;
  Group().Alpha(toAlphaTag ? alpha : toAlpha);
  if (!toAlphaTag) End(std::exchange(endCall, nullptr), isNeedDestroy);
}

CanvasGroup& ActionFade::Group() {
  if (!cg) cg = Self().GetOrAdd<CanvasGroup>();
  return *cg;
}

void ActionFade::End(const Action& end, bool destroy) {
  end();
  if (destroy) Self().Destroy();
}

void TweenFade::OnCreate() {
  auto& group = Self().GetOrAdd<CanvasGroup>();
  group.Alpha(fAlphaStart);
  Tweens::Fade(group, fAlphaEnd, fDelay);
}

void ActionColorFill::ColorFill(Color target) {
  if (!FindImage()) return;
  startColor = image->Tint();
  endColor = target;
  timer = 0;
  fillFlag = true;
}

void ActionColorFill::ColorFillByStartColor(Color start) {
  if (!FindImage()) return;
  // The old tint must be read before the jump, because ColorFill takes the current tint as its
  // start.
  Color before = image->Tint();
  image->Tint(start);
  ColorFill(before);
}

void ActionColorFill::Update() {
  if (!fillFlag || !image) return;
  timer += Time::Delta();
  fillFlag = timer < time;
  image->Tint(fillFlag ? Lerp(startColor, endColor, timer / time) : endColor);
}

bool ActionColorFill::FindImage() {
  if (!image) image = Get<Image>();
  return static_cast<bool>(image);
}

}  // namespace popcove
