/*
 * Plays short runs of scale steps. Each component keeps a single sequence and kills it before
 * building the next, so two pulses never fight over the scale. The steps are absolute and finish
 * at 1, so an object whose resting scale differs ends up at 1.
 */
#include "ui/tween/scale_actions.h"

namespace popcove {
namespace {

constexpr float kSwellTime = 0.15f;
constexpr float kSettleTime = 0.1f;
constexpr float kRepeatingBreathDelay = 1;

}  // namespace

void AT_ActionShake::shakeXYZ(Action endCall) { Shake(Tweens::Scale, std::move(endCall)); }
void AT_ActionShake::shake(Action endCall) { Shake(Tweens::ScaleY, std::move(endCall)); }

// The function passed in decides whether the whole scale or only the height changes. An offset of
// 0.05 goes to 1.05, 0.95 and back to 1 in 0.35 s.
void AT_ActionShake::Shake(Tween (*scale)(Object&, float, float), Action endCall) {
  seq.Kill();
  seq = Sequence(*this)
            .Append(scale(Self(), 1 + scaleOffset, kSwellTime))
            .Append(scale(Self(), 1 - scaleOffset, kSettleTime))
            .Append(scale(Self(), 1, kSettleTime));
  seq.OnComplete(std::move(endCall));
}

void ActionBreathe::add(Object& trans, int tp, int count) {
  auto& breathe = trans.GetOrAdd<ActionBreathe>();
  if (tp == 1) return breathe.Breathe1(count);
  if (tp == 2) return breathe.Breathe2(count);
  breathe.Breathe3(count);
}

void ActionBreathe::remove(Object& trans) {
  // Without the component the scale is left alone. With it, only the sequence is killed; the
  // component stays for a later add.
  if (auto* breathe = trans.Get<ActionBreathe>()) {
    trans.LocalScale(1);
    breathe->stop();
  }
}

void ActionBreathe::Breathe1(int count) {
  // A swell, then ever shallower dips to 0.8, 0.9 and 0.95, taking 2 s in all.
  Breathe({{1.1f, 1.2f}, {0.8f, 0.1f}, {1, 0.2f}, {0.9f, 0.1f}, {1, 0.2f}, {0.95f, 0.1f}, {1, 0.1f}}, count);
}

void ActionBreathe::Breathe2(int count) {
  Breathe({{1.1f, 0.4f}, {0.9f, 0.4f}, {1.1f, 0.4f}, {0.9f, 0.4f}, {1.1f, 0.4f}, {1, 0.2f}}, count);
}

void ActionBreathe::Breathe3(int count) { Breathe({{1.1f, 0.1f}, {0.9f, 0.1f}, {1, 0.05f}}, count); }

void ActionBreathe::OnCreate() {
  if (isStartPlay) Breathe1(Tween::kForever);
}

void ActionBreathe::Breathe(std::initializer_list<Step> steps, int count) {
  seq.Kill();
  seq = Sequence(*this);
  for (const Step& step : steps) seq.Append(Tweens::Scale(Self(), step.scale, step.seconds));
  seq.Delay(count == 1 ? 0 : kRepeatingBreathDelay).Loops(count);
}

}  // namespace popcove
