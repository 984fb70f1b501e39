/*
 * Implements random picks, a threshold lookup, a walk round a polygon and a rotation. The random
 * functions share one generator, created on first use with a seed that costs the engine's stream
 * one draw.
 */
#include "core/util/maths.h"

#include <limits>
#include <numbers>
#include <numeric>

#include "engine/base/random.h"

namespace popcove {
namespace {

// Seeded from the game's stream, so that one seed still decides a whole run.
Rng& Stream() {
  static Rng stream(Random::Range(0, std::numeric_limits<int>::max()));
  return stream;
}

}  // namespace

int MMath::Random(int min, int max) { return Stream().Range(min, max); }
int MMath::Random(int max) { return Random(0, max); }
double MMath::Random() { return std::ldexp(Stream().Next(), -std::numeric_limits<std::uint32_t>::digits); }

int MMath::RandomWeight(const std::vector<int>& weights) {
  // With weights 2 and 3 the draw is 0 to 5: 0 and 1 pick index 0, 2 to 4 pick index 1, and 5
  // matches neither and falls through to 0.
  int draw = Random(std::reduce(weights.begin(), weights.end()) + 1);
  for (int i = 0; i < std::ssize(weights); ++i) {
    if (draw < weights[i]) return i;
    draw -= weights[i];
  }
  return 0;
}

int MMath::ConditionIndex(const std::vector<int>& conditions, int value) {
  int last = static_cast<int>(conditions.size()) - 1;
  for (int i = 0; i < last; ++i) {
    if (conditions[i] >= value) return i;
  }
  return last;
}

Vec2 MMath::Lerp(const std::vector<Vec2>& vertices, float phase) {
  if (vertices.empty()) return {};
  std::size_t count = vertices.size();
  float along = (phase - std::floor(phase)) * static_cast<float>(count);
  // Rounding can lift a tiny negative phase to a full lap, where `from` equals `count`; the modulo
  // keeps the index in range.
  auto from = static_cast<std::size_t>(along);
  return popcove::Lerp(vertices[from % count], vertices[(from + 1) % count], along - static_cast<float>(from));
}

Vec2 VectorMgr::PointRotate(Vec2 center, Vec2 point, float degrees) {
  double angle = degrees * std::numbers::pi / 180;
  Vec2 arm = point - center;
  return {center.x + std::cos(angle) * arm.x + std::sin(angle) * arm.y,
          center.y - std::sin(angle) * arm.x + std::cos(angle) * arm.y};
}

}  // namespace popcove
