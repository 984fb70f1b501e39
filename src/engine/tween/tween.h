// Tweens: changes spread over time.
//
//   Tweens::Move(coin, jar, 0.4f).Ease(Ease::InQuad).Delay(0.1f).OnComplete({this, &Jar::Clink});
//   Sequence(lid).Append(Tweens::Scale(lid, 1.2f, 0.1f)).AppendInterval(0.5f).Append(Tweens::Scale(lid, 1, 0.1f));
//   co_await Tweens::Fade(group, 0, 0.3f);
//
// A tween starts by itself and reads its start value when its delay is over. It belongs to its target, goes on while
// that is inactive, and ends silently when that is destroyed. Callbacks may start, kill or complete any tween.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/motion.h"

namespace popcove {

class Object;
class TweenState;

enum class Loop : std::uint8_t { Restart, Yoyo, Incremental };

// A handle. Dropping it does not stop the tween, and every operation is harmless on an empty or ended one.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // The owner may be left unset.
  Tween(Ref<const Entity> owner, float seconds, std::unique_ptr<Motion> motion);

  // OutQuad unless set; Linear for a sequence.
  Tween Ease(popcove::Ease ease) const;
  // Waited once, however often the tween loops.
  Tween Delay(float seconds) const;
  // How often it plays in all. Each way of a yoyo counts as one.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  // Jumps to the end value now, and goes from there to the value it had.
  Tween From() const;
  // The end value is an offset from the start value. Comes before From.
  Tween Relative() const;
  Tween Id(std::string id) const;
  // Also ends with this owner, and with Tweens::Kill of it.
  Tween OwnedBy(const Entity& owner) const;
  // Each replaces the one set before.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  // Ends it where it stands, without its completion.
  void Kill() const;
  // Jumps to the end and runs its completion. An endless tween has no end and goes on.
  void Complete() const;

 private:
  friend class Sequence;

  template <class Value>
  Tween Set(Value TweenState::*setting, Value value) const;

  std::shared_ptr<TweenState> state_;
};

// Tweens and callbacks on one timeline. Give a tween its delay and loops before adding it.
class Sequence : public Tween {
 public:
  // An empty handle.
  Sequence() = default;
  explicit Sequence(const Entity& owner);

  // After all that is there.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence InsertCallback(float time, Action action) const;

 private:
  Sequence Nest(double time, const Tween& tween) const;
};

// What `co_await tween` waits for: its completion, or any other end.
class TweenEnd final : public Wait {
 public:
  explicit TweenEnd(Tween tween) : Wait(Phase::Frame), tween_(std::move(tween)) {}

  bool await_ready() const { return IsSatisfied(); }

 private:
  bool IsSatisfied() const override { return !tween_.IsActive(); }

  Tween tween_;
};

inline TweenEnd operator co_await(const Tween& tween) { return TweenEnd(tween); }

namespace Tweens {

// Any float, Vec2 or Color property. The functions may point at the owner.
template <class Getter, class Setter>
Tween To(const Entity& owner, Getter get, Setter set, std::invoke_result_t<Getter> end, float seconds) {
  using Property = PropertyMotion<decltype(end), Getter, Setter>;
  return Tween(&owner, seconds, std::make_unique<Property>(std::move(get), std::move(set), end));
}

// Calls `show` with the eased progress, from 0 to 1.
template <class Function>
Tween Progress(const Entity& owner, float seconds, Function show) {
  return Tween(&owner, seconds, std::make_unique<FunctionMotion<Function>>(std::move(show)));
}

Tween Move(Object& target, Vec2 end, float seconds);
Tween MoveX(Object& target, float end, float seconds);
Tween MoveY(Object& target, float end, float seconds);
Tween LocalMove(Object& target, Vec2 end, float seconds);
Tween LocalMoveX(Object& target, float end, float seconds);
Tween LocalMoveY(Object& target, float end, float seconds);
Tween AnchoredMove(Object& target, Vec2 end, float seconds);
Tween AnchoredMoveX(Object& target, float end, float seconds);
Tween AnchoredMoveY(Object& target, float end, float seconds);

// Along a quadratic curve.
Tween Bezier(Object& target, Vec2 start, Vec2 control, Vec2 end, float seconds);
Tween LocalBezier(Object& target, Vec2 start, Vec2 control, Vec2 end, float seconds);

Tween Scale(Object& target, Vec2 end, float seconds);
Tween Scale(Object& target, float end, float seconds);
Tween ScaleX(Object& target, float end, float seconds);
Tween ScaleY(Object& target, float end, float seconds);
// The local rotation, the whole way: from 0 to 720 is two turns.
Tween Rotate(Object& target, float endDegrees, float seconds);

// Knocks the scale by `amount` and lets it spring back. `vibrato` is swings a second, and `elasticity` (0 to 1) how
// far they pass the resting value.
Tween Punch(Object& target, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& target, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

// For a sprite renderer or a graphic.
template <std::derived_from<Entity> Target>
Tween Tint(Target& target, Color end, float seconds) {
  auto get = [&target]() -> Color { return target.Tint(); };
  auto set = [&target](Color tint) { target.Tint(tint); };
  return To(target, get, set, end, seconds);
}

// For a sprite renderer, a graphic or a canvas group.
template <std::derived_from<Entity> Target>
Tween Fade(Target& target, float endAlpha, float seconds) {
  auto get = [&target]() -> float { return target.Alpha(); };
  auto set = [&target](float alpha) { target.Alpha(alpha); };
  return To(target, get, set, endAlpha, seconds);
}

// These report their value every frame, and end with the owner of their callback.
Tween Number(float start, float end, float seconds, Callback<float> report);
Tween Count(int start, int end, float seconds, Callback<int> report);
// A timer: the action is its completion.
Tween After(float seconds, Action action);

// An object and each of its components are separate targets.
void Kill(const Entity& target);
void Kill(std::string_view id);
void Complete(const Entity& target);
bool IsTweening(const Entity& target);

// The application's step.
void Advance();

}  // namespace Tweens
}  // namespace popcove
