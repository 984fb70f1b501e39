#pragma once

#include <optional>

#include "engine/draw/image.h"

namespace popcove {

// A sheet of the tint with a hole in it, to dim all but one thing. Without a hole it is an ordinary image.
class HoleMask : public Image {
 public:
  using Image::Image;

  // In the mask's own space.
  void SquareHole(const Rect& area) { hole_ = Hole{area, false}; }
  void RoundHole(Vec2 center, float radius) { hole_ = Hole{Rect::Around(center, Vec2{2, 2} * radius), true}; }
  void CloseHole() { hole_.reset(); }
  // The box around the hole.
  std::optional<Rect> HoleRect() const { return hole_ ? std::optional(hole_->area) : std::nullopt; }
  // Another object's rectangle in the mask's own space.
  Rect RectOf(const Object& target) const;

  // The pointer goes through inside this object's rectangle. Without one the mask takes every tap, also in its hole.
  void PassThrough(Object* window) { window_ = window; }
  bool Covers(Vec2 worldPoint) const override;

 protected:
  const Mesh& Shape(Mesh& scratch, float pixelsPerUnit) override;

 private:
  struct Hole {
    Rect area;
    bool round;
  };

  std::optional<Hole> hole_;
  Ref<Object> window_;
};

}  // namespace popcove
