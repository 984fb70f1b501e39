// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace popcove {

// Holds a colour as four floats and offers constexpr conversions and per-channel arithmetic.
// Nothing is clamped, so sums may leave the 0 to 1 range, and the operators treat alpha like the
// other channels.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // 0xFF8000 gives red 1, green 128 / 255 and blue 0, with alpha 1.
  static constexpr Color Hex(std::uint32_t rgb) {
    return Bytes(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255));
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White with no alpha, so fading from it to white changes the alpha alone.
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace popcove
