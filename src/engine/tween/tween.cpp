/*
 * Builds tweens and sequences and changes their settings. A Tween is a handle on a shared
 * TweenState, so the chained setters all return handles to the same state. A Sequence is a tween
 * without a motion, which places other tweens on its timeline through Nest.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace popcove {

Tween::Tween(Ref<const Entity> owner, float seconds, std::unique_ptr<Motion> motion) : state_(TweenState::Start()) {
  state_->target = std::move(owner);
  state_->duration = std::max(0.0f, seconds);
  state_->motion = std::move(motion);
}

Tween Tween::Ease(popcove::Ease ease) const { return Set(&TweenState::ease, ease); }
Tween Tween::Delay(float seconds) const { return Set(&TweenState::delay, std::max<double>(0, seconds)); }
Tween Tween::Id(std::string id) const { return Set(&TweenState::id, std::move(id)); }
Tween Tween::OwnedBy(const Entity& owner) const { return Set(&TweenState::owner, Ref<const Entity>(owner)); }
Tween Tween::OnStart(Action action) const { return Set(&TweenState::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return Set(&TweenState::onUpdate, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(&TweenState::onComplete, std::move(action)); }

Tween Tween::Loops(int count, Loop kind) const {
  // Zero counts as one play, while negative counts such as kForever pass through.
  return Set(&TweenState::loops, count == 0 ? 1 : count).Set(&TweenState::loopKind, kind);
}

Tween Tween::From() const {
  // Reverse reads the start value at once, even before a delay. Relative has to come first, since
  // it has no effect after that reading. Sequences and timers have no motion to reverse.
  if (IsActive() && state_->motion) state_->motion->Reverse();
  return *this;
}

Tween Tween::Relative() const {
  if (IsActive() && state_->motion) state_->motion->MakeRelative();
  return *this;
}

template <class Value>
Tween Tween::Set(Value TweenState::*setting, Value value) const {
  if (IsActive()) (*state_).*setting = std::move(value);
  return *this;
}

bool Tween::IsActive() const { return state_ && !state_->IsOver(); }

void Tween::Kill() const {
  if (state_) state_->End();
}

void Tween::Complete() const {
  if (IsActive()) state_->Complete();
}

// Linear keeps the timeline even; each nested tween has its own ease.
Sequence::Sequence(const Entity& owner) : Tween(&owner, 0, nullptr) { Ease(Ease::Linear); }

// The zero interval moves lastAppendTime to the present end, and Join then starts the tween there.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  if (IsActive()) {
    // Noted before the duration grows. After 0.1 seconds, an interval of 0.5 gives a
    // lastAppendTime of 0.1 and a duration of 0.6, so a Join runs beside the interval and an
    // Append follows it.
    state_->lastAppendTime = state_->duration;
    state_->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const { return Append(Tweens::After(0, std::move(action))); }

Sequence Sequence::Join(const Tween& tween) const { return Nest(state_ ? state_->lastAppendTime : 0, tween); }

Sequence Sequence::Insert(float time, const Tween& tween) const { return Nest(std::max(0.0f, time), tween); }

Sequence Sequence::InsertCallback(float time, Action action) const {
  return Insert(time, Tweens::After(0, std::move(action)));
}

Sequence Sequence::Nest(double time, const Tween& tween) const {
  if (!IsActive()) {
    // A tween starts by itself, so one given to an ended sequence would play on its own if it were
    // not killed.
    tween.Kill();
  } else if (tween.state_ && tween.state_ != state_) {
    state_->Nest(time, tween.state_);
  }
  return *this;
}

Tween Tweens::Number(float start, float end, float seconds, Callback<float> report) {
  // The owner is read before the callback is moved into the lambda.
  Ref<const Entity> owner = report.OwnerRef();
  auto show = [start, end, report = std::move(report)](float progress) {
    report(progress == 1 ? end : Lerp(start, end, progress));
  };
  return Tween(owner, seconds, std::make_unique<FunctionMotion<decltype(show)>>(std::move(show)));
}

Tween Tweens::Count(int start, int end, float seconds, Callback<int> report) {
  Ref<const Entity> owner = report.OwnerRef();
  auto show = [start, end, report = std::move(report)](double progress) {
    // Rounds to the nearest whole number: from 0 to 10, progress 0.26 reports 3.
    report(static_cast<int>(std::llround(std::lerp(start, end, progress))));
  };
  return Tween(owner, seconds, std::make_unique<FunctionMotion<decltype(show)>>(std::move(show)));
}

// Has no motion, only a duration and a completion, so killing it drops the action.
Tween Tweens::After(float seconds, Action action) {
  Ref<const Entity> owner = action.OwnerRef();
  return Tween(owner, seconds, nullptr).OnComplete(std::move(action));
}

}  // namespace popcove
