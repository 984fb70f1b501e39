// Arithmetic on saved numbers, which may be anything: it stops at the limits of an int.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace popcove {

constexpr int Saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatedSum(std::int64_t a, std::int64_t b) { return Saturated(a + b); }
constexpr int SaturatedProduct(int a, int b) { return Saturated(std::int64_t{a} * b); }

}  // namespace popcove
