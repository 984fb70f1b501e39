/*
 * Steps a 64-bit state and scrambles it into 32-bit numbers; Seed restarts both shared generators
 * from one value.
 */
#include "engine/base/random.h"

#include <bit>

namespace popcove {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005;
constexpr std::uint64_t kIncrement = 1442695040888963407;

Rng game;
Rng cosmetic;

}  // namespace

Rng::Rng(std::uint64_t seed) : state_(seed + kIncrement) { Next(); }

std::uint32_t Rng::Next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  // The result comes from the state before the step, whose top five bits choose the rotation.
  return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The high half of the product scales the draw: 2^31 with a span of 10 gives 5.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// A float holds 24 bits exactly, which keeps the fraction below 1.
float Rng::Between(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 8) * 0x1p-24f); }

void Random::Seed(std::uint64_t seed) {
  game = Rng(seed);
  cosmetic = Rng(~seed);
}

int Random::Range(int min, int max) { return game.Range(min, max); }
float Random::Between(float min, float max) { return game.Between(min, max); }
Rng& Random::Cosmetic() { return cosmetic; }

}  // namespace popcove
