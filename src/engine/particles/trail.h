#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace popcove {

// Widths are in art units.
struct TrailStyle {
  std::string picture = {};  // its middle column is laid across the ribbon; plain white when there is none
  float seconds = 0.25f;     // how long a point of the path stays
  float headWidth = 40;
  float tailWidth = 0;
  Color headColor = kWhite;
  Color tailColor = kTransparent;
  Blend blend = Blend::Alpha;
};

// A ribbon along the path its object has lately taken.
class Trail final : public Drawable {
 public:
  explicit Trail(TrailStyle style = {});

  // Forgets the path, for when the object jumps.
  void Clear() { points_.clear(); }
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }

  void Draw(Painter& painter) override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnDisable() override { Clear(); }
  void LateUpdate() override;

  TrailStyle style_;
  Sprite picture_;
  Color tint_;
  std::vector<Point> points_;  // oldest first
};

}  // namespace popcove
