/*
 * Maps a fraction of time to a fraction of change. Only the "In" shapes, Elastic and Bounce have
 * formulas; Out and InOut derive the others by mirroring, and Eased picks the curve.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace popcove {
namespace {

constexpr float kTenPercentOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) { return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot); }

// Runs the curve backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod); }

// A fall that takes one unit of time, then three hops, each half as long as the one before.
float Bounce(float t) {
  constexpr float kFallAndHops = 2.75f;
  float time = t * kFallAndHops;
  if (time < 1) return time * time;
  float hop = time < 2 ? 1 : time < 2.5f ? 0.5f : 0.25f;
  // Hops of 1, 0.5 and 0.25 begin at times 1, 2 and 2.5, and the last ends at 2.75. Halfway
  // through the first, the result is 1 - 0.5 * 0.5 = 0.75.
  float sinceLanding = time - (3 - 2 * hop);
  return 1 - sinceLanding * (hop - sinceLanding);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Pins both ends: Elastic alone would end near 1.0005, and Hold gets its final jump here.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::OutElastic:
      return Elastic(t);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Hold:
      return 0;
  }
  return t;
}

}  // namespace popcove
