#pragma once

#include <optional>

#include "engine/base/math.h"

namespace popcove {

// The logical screen, in pixels from its lower left corner. It is fixed at launch, whatever becomes of the window.
class Screen {
 public:
  static Vec2 Size() { return size_; }
  static void Size(Vec2 size) { size_ = size; }
  static float Width() { return size_.x; }
  static float Height() { return size_.y; }
  // What no notch or system bar covers: all of it, unless the platform says otherwise.
  static Rect SafeArea() { return safeArea_.value_or(Rect{{}, size_}); }
  static void SafeArea(const Rect& area) { safeArea_ = area; }

 private:
  static inline Vec2 size_{1080, 1920};
  static inline std::optional<Rect> safeArea_;
};

}  // namespace popcove
