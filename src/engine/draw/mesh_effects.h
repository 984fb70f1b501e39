#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace popcove {

// Replaces a graphic's colour with a gradient across its whole shape. Outlines and shadows keep their own.
class UIGradientColor final : public MeshEffect {
 public:
  enum class Type { Vertical, Horizontal };
  struct Stop {
    float at;
    Color color;
  };

  UIGradientColor() = default;
  // From the bottom or the left.
  UIGradientColor(Color from, Color to) : gradient{{0, from}, {1, to}} {}

  void Modify(Mesh& mesh) const override;

  Type GradientType = Type::Vertical;
  float Offset = 0;
  std::vector<Stop> gradient;  // in rising order

 private:
  Color ColorAt(float fraction) const;
};

// Bends a label over the top of a circle, each glyph turned to stay tangent to it.
class CircleText final : public MeshEffect {
 public:
  explicit CircleText(int circleRadius = 100) : radius(circleRadius) {}

  void Modify(Mesh& mesh) const override;

  int radius;           // 0 leaves the text straight
  float spaceCoff = 1;  // spreads the glyphs along the arc
};

}  // namespace popcove
