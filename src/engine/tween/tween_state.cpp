#include "engine/tween/tween_state.h"

#include "engine/app/time.h"
#include "engine/base/immortal.h"

namespace popcove {
namespace {

// Lets a tween of 0.3 s end on its eighteenth frame whatever the rounding.
constexpr double kTimeSlack = 1e-5;

struct Registry {
  std::vector<std::shared_ptr<TweenState>> tweens;
};

// By index, and only over those there now: callbacks start tweens. None is removed before Advance has finished.
void ForEachLive(auto visit) {
  auto& tweens = Immortal<Registry>().tweens;
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (TweenState& tween = *tweens[i]; !tween.IsOver()) visit(tween);
  }
}

void ForEachOf(const Entity& target, auto visit) {
  ForEachLive([&](TweenState& tween) {
    if (tween.target == &target || tween.owner == &target) visit(tween);
  });
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Start() {
  return Immortal<Registry>().tweens.emplace_back(std::make_shared<TweenState>());
}

void TweenState::Complete() {
  if (!nested_ && !IsEndless()) Seek(Length());
}

void TweenState::End() {
  ended_ = true;
  for (const Entry& child : children_) child.tween->End();
}

void TweenState::Nest(double time, std::shared_ptr<TweenState> child) {
  child->nested_ = true;
  if (child->IsEndless()) child->loops = 1;
  duration = std::max(duration, time + child->Length());
  children_.insert(std::ranges::upper_bound(children_, time, {}, &Entry::time), {time, std::move(child)});
}

// Any callback may end this tween, hence the checks between the steps.
void TweenState::Seek(double time) {
  elapsed_ = time;
  if (time < delay - kTimeSlack) return Rewind();
  if (!std::exchange(started_, true)) onStart();

  bool reachesEnd = !IsEndless() && time >= Length() - kTimeSlack;
  if (reachesEnd && atEnd_) return;
  double played = duration > 0 ? std::max(0.0, time - delay) / duration : 0;
  int loop = reachesEnd ? loops - 1 : static_cast<int>(played);
  // A sequence must play each loop out, or it would skip the callbacks near its end.
  while (!children_.empty() && loop_ < loop && !IsOver()) {
    ShowLoop(1);
    if (loopKind != Loop::Yoyo) RewindChildren(-1);
    ++loop_;
  }
  if (IsOver()) return;
  loop_ = loop;
  atEnd_ = reachesEnd;
  ShowLoop(reachesEnd ? 1 : static_cast<float>(played - loop));
  if (!IsOver()) onUpdate();

  if (!reachesEnd || IsOver()) return;
  if (!nested_) End();
  onComplete();
}

// Back to how it found things, for a sequence that starts over or runs backwards.
void TweenState::Rewind() {
  if (!started_ || IsOver()) return;
  started_ = atEnd_ = false;
  loop_ = 0;
  RewindChildren(-1);
  if (motion) motion->Show(0);
}

void TweenState::ShowLoop(float fraction) {
  bool backwards = loopKind == Loop::Yoyo && loop_ % 2 == 1;
  float progress = Eased(ease, backwards ? 1 - fraction : fraction);
  if (motion) motion->Show(loopKind == Loop::Incremental ? static_cast<float>(loop_) + progress : progress);
  if (!children_.empty()) ShowChildren(Clamp01(progress) * duration);
}

void TweenState::ShowChildren(double time) {
  if (time < childTime_) RewindChildren(time);
  childTime_ = time;
  for (std::size_t i = 0; i < children_.size() && children_[i].time <= time + kTimeSlack && !IsOver(); ++i) {
    TweenState& child = *children_[i].tween;
    if (!child.IsOver()) child.Seek(std::max(0.0, time - children_[i].time));
  }
}

// Latest first, so that a property moved by several children ends at its earliest value.
void TweenState::RewindChildren(double time) {
  childTime_ = time;
  for (std::size_t i = children_.size(); i > 0 && children_[i - 1].time > time + kTimeSlack; --i) {
    children_[i - 1].tween->Rewind();
  }
}

void Tweens::Kill(const Entity& target) {
  ForEachOf(target, [](TweenState& tween) { tween.End(); });
}

void Tweens::Kill(std::string_view id) {
  ForEachLive([id](TweenState& tween) {
    if (!id.empty() && tween.id == id) tween.End();
  });
}

void Tweens::Complete(const Entity& target) {
  ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}

bool Tweens::IsTweening(const Entity& target) {
  bool found = false;
  ForEachOf(target, [&found](TweenState&) { found = true; });
  return found;
}

void Tweens::Advance() {
  ForEachLive([](TweenState& tween) {
    if (!tween.IsNested()) tween.Advance(1.0 / Time::kFramesPerSecond);
  });

  // Released only once the list is in order again, because what they captured may start tweens as it goes.
  std::vector<std::shared_ptr<TweenState>> over;
  auto& tweens = Immortal<Registry>().tweens;
  for (auto& tween : tweens) {
    if (tween->IsOver()) over.push_back(std::move(tween));
  }
  if (over.empty()) return;
  std::erase(tweens, nullptr);
  for (auto& tween : over) {
    tween->End();
    // A callback that holds its own tween's handle would otherwise keep it for ever.
    tween->onStart = tween->onUpdate = tween->onComplete = nullptr;
  }
}

}  // namespace popcove
