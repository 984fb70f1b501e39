// All chance comes from here: the same seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace popcove {

// A permuted congruential generator.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0);

  std::uint32_t Next();
  // From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Between(float min, float max);

 private:
  std::uint64_t state_ = 0;
};

namespace Random {

void Seed(std::uint64_t seed);

// The game's own stream.
int Range(int min, int max);
float Between(float min, float max);

// A separate stream for sparks and blinks, so that changing how the game looks never changes how it plays.
Rng& Cosmetic();

}  // namespace Random
}  // namespace popcove
