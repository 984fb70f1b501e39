#pragma once

#include "engine/base/color.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace popcove {

// A sprite on the board, at its own size in world units and with its pivot on the object.
class SpriteRenderer final : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite picture, int order = 0) : picture_(std::move(picture)) { Order(order); }
  explicit SpriteRenderer(std::string_view path, int order = 0) : SpriteRenderer(Sprite(path), order) {}

  const Sprite& Picture() const { return picture_; }
  void Picture(Sprite picture) { picture_ = std::move(picture); }
  void Picture(std::string_view path) { picture_ = Sprite(path); }

  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }
  float Alpha() const { return tint_.a; }
  void Alpha(float alpha) { tint_.a = alpha; }

  bool FlipX() const { return flip_.x < 0; }
  void FlipX(bool flip) { flip_.x = flip ? -1 : 1; }
  bool FlipY() const { return flip_.y < 0; }
  void FlipY(bool flip) { flip_.y = flip ? -1 : 1; }
  // Adds its light to what is behind it.
  bool Additive() const { return blend_ == Blend::Additive; }
  void Additive(bool additive) { blend_ = additive ? Blend::Additive : Blend::Alpha; }

  // The upright box around the picture, in the world.
  Rect Bounds() const;

  void Draw(Painter& painter) override;

 private:
  Affine Placement() const;

  Sprite picture_;
  Color tint_;
  Vec2 flip_{1, 1};
  Blend blend_ = Blend::Alpha;
};

}  // namespace popcove
