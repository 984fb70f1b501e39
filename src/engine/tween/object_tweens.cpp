// The tweens that move, scale and turn objects.
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace popcove::Tweens {
namespace {

// A getter and setter pair of Object. The two share one name, and the member types here select the
// right overload of each.
template <class Value>
struct Property {
  Value (Object::*get)() const;
  void (Object::*set)(Value);
};

constexpr Property<Vec2> kPosition{&Object::Position, &Object::Position};
constexpr Property<Vec2> kLocalPosition{&Object::LocalPosition, &Object::LocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Object::AnchoredPosition, &Object::AnchoredPosition};
constexpr Property<Vec2> kScale{&Object::LocalScale, &Object::LocalScale};
constexpr Property<float> kRotation{&Object::LocalRotation, &Object::LocalRotation};

// Tweens a property as one value. The lambdas hold the target by reference, which works because
// the target is also the tween's owner and the tween ends with it.
template <class Value>
Tween Whole(Object& target, Property<Value> property, Value end, float seconds) {
  auto get = [&target, property] { return (target.*property.get)(); };
  auto set = [&target, property](Value value) { (target.*property.set)(value); };
  return To(target, get, set, end, seconds);
}

// Tweens one component of a vector and leaves the other alone, so a MoveX and a MoveY can run on
// the same object together.
Tween OneAxis(Object& target, Property<Vec2> property, float Vec2::*axis, float end, float seconds) {
  auto get = [=, &target] { return (target.*property.get)().*axis; };
  auto set = [=, &target](float value) {
    // Read anew at each step: a value kept from the start would undo what others do to the other
    // axis.
    Vec2 both = (target.*property.get)();
    both.*axis = value;
    (target.*property.set)(both);
  };
  return To(target, get, set, end, seconds);
}

// Sets the property straight from the three points, so the object jumps to `start` when first
// shown, wherever it was. From and Relative change nothing here, as a FunctionMotion ignores both.
Tween Curve(Object& target, Property<Vec2> property, Vec2 start, Vec2 control, Vec2 end, float seconds) {
  // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the path bends towards the
  // control point without reaching it: 0, 10, 0 gives 5.
  return Progress(target, seconds, [=, &target](float t) {
    (target.*property.set)(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
  });
}

// From 0 out to 1, then to and fro in ever weaker and slower swings, and back to 0.
float PunchOffset(float progress, int swings, float elasticity) {
  // The offset at the end of a swing. Four swings with elasticity 1 give 1, -0.75, 0.5 and 0. With
  // elasticity 0 the even peaks are 0, so the value does not pass its resting place.
  auto peak = [=](int swing) {
    if (swing == 0 || swing == swings) return 0.0f;
    float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    return swing % 2 == 1 ? strength : -strength * Clamp01(elasticity);
  };
  // Swing n lasts n units of time.
  const int units = swings * (swings + 1) / 2;
  float time = progress * static_cast<float>(units);
  int swing = 1;
  // Takes off whole swings until the rest falls within one. With four swings there are 10 units,
  // so progress 0.5 is time 5; less 1 and 2, that leaves 2 of the 3 units of swing 3.
  for (; swing < swings && time > static_cast<float>(swing); ++swing) time -= static_cast<float>(swing);
  // Each swing slows down towards its peak. In that example OutQuad of 2/3 is 8/9, which lies at
  // about 0.36 on the way from -0.75 to 0.5.
  return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, time / static_cast<float>(swing)));
}

// Adds a fading swing to the value found when first shown and ends on that same value, so the
// property should be at rest by then.
template <class Value>
Tween Knock(Object& target, Property<Value> property, Value amount, float seconds, int vibrato, float elasticity) {
  // The fraction is dropped: 10 a second for 0.25 seconds makes 2 swings. Fewer than two would
  // leave no peak between the resting ends.
  int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // The lambda is mutable because it stores the resting value on its first call, which comes after
  // any delay.
  auto show = [=, &target, rest = std::optional<Value>()](float progress) mutable {
    if (!rest) rest = (target.*property.get)();
    (target.*property.set)(*rest + amount * PunchOffset(progress, swings, elasticity));
  };
  // PunchOffset eases each swing itself, and the default OutQuad on top would crowd the swings
  // into the first part of the time.
  return Progress(target, seconds, show).Ease(Ease::Linear);
}

}  // namespace

// The plain tweens from here on choose only a property and perhaps an axis; the start value is
// read when the tween is first shown.
Tween Move(Object& target, Vec2 end, float seconds) { return Whole(target, kPosition, end, seconds); }
Tween MoveX(Object& target, float end, float seconds) { return OneAxis(target, kPosition, &Vec2::x, end, seconds); }
Tween MoveY(Object& target, float end, float seconds) { return OneAxis(target, kPosition, &Vec2::y, end, seconds); }

Tween LocalMove(Object& target, Vec2 end, float seconds) { return Whole(target, kLocalPosition, end, seconds); }
Tween LocalMoveX(Object& target, float end, float seconds) {
  return OneAxis(target, kLocalPosition, &Vec2::x, end, seconds);
}
Tween LocalMoveY(Object& target, float end, float seconds) {
  return OneAxis(target, kLocalPosition, &Vec2::y, end, seconds);
}

Tween AnchoredMove(Object& target, Vec2 end, float seconds) { return Whole(target, kAnchoredPosition, end, seconds); }
Tween AnchoredMoveX(Object& target, float end, float seconds) {
  return OneAxis(target, kAnchoredPosition, &Vec2::x, end, seconds);
}
Tween AnchoredMoveY(Object& target, float end, float seconds) {
  return OneAxis(target, kAnchoredPosition, &Vec2::y, end, seconds);
}

Tween Scale(Object& target, Vec2 end, float seconds) { return Whole(target, kScale, end, seconds); }
Tween Scale(Object& target, float end, float seconds) { return Scale(target, {end, end}, seconds); }
Tween ScaleX(Object& target, float end, float seconds) { return OneAxis(target, kScale, &Vec2::x, end, seconds); }
Tween ScaleY(Object& target, float end, float seconds) { return OneAxis(target, kScale, &Vec2::y, end, seconds); }

Tween Rotate(Object& target, float endDegrees, float seconds) { return Whole(target, kRotation, endDegrees, seconds); }

Tween Bezier(Object& target, Vec2 start, Vec2 control, Vec2 end, float seconds) {
  return Curve(target, kPosition, start, control, end, seconds);
}

Tween LocalBezier(Object& target, Vec2 start, Vec2 control, Vec2 end, float seconds) {
  return Curve(target, kLocalPosition, start, control, end, seconds);
}

Tween Punch(Object& target, Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Knock(target, kScale, amount, seconds, vibrato, elasticity);
}

// Knocks the anchored position, so it competes with AnchoredMove on the same object.
Tween PunchPosition(Object& target, Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Knock(target, kAnchoredPosition, amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& target, float degrees, float seconds, int vibrato, float elasticity) {
  return Knock(target, kRotation, degrees, seconds, vibrato, elasticity);
}

}  // namespace popcove::Tweens
