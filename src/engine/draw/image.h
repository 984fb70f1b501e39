#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace popcove {

// Where a partly filled image starts, and which way it grows. The round ones start at the top.
enum class Fill : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite stretched over its object's rectangle; without a sprite, a plain rectangle of the tint.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite picture) : picture_(std::move(picture)) {}
  explicit Image(std::string_view path) : picture_(path) {}
  explicit Image(Color tint) { Tint(tint); }

  const Sprite& Picture() const { return picture_; }
  void Picture(Sprite picture) { picture_ = std::move(picture); }
  void Picture(std::string_view path) { picture_ = Sprite(path); }

  // Gives the object the sprite's own size.
  void NativeSize();
  Vec2 PreferredSize() const override { return picture_.Size(); }

  // A sprite with borders is nine-sliced unless this is turned off. Borders shrink when they do not fit.
  bool Sliced() const { return sliced_; }
  void Sliced(bool on) { sliced_ = on; }
  float BorderScale() const { return borderScale_; }
  void BorderScale(float scale) { borderScale_ = scale; }
  // Fits the picture inside the rectangle instead of stretching it.
  bool PreserveAspect() const { return preserveAspect_; }
  void PreserveAspect(bool on) { preserveAspect_ = on; }

  // How much of the image shows, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void FillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }
  Fill FillMethod() const { return fill_; }
  void FillMethod(Fill fill) { fill_ = fill; }

  bool Greyed() const { return greyed_; }
  void Greyed(bool on) { greyed_ = on; }
  bool Additive() const { return blend_ == Blend::Additive; }
  void Additive(bool additive) { blend_ = additive ? Blend::Additive : Blend::Alpha; }

 protected:
  const Mesh& Shape(Mesh& scratch, float pixelsPerUnit) override;

 private:
  Blend Blending() const override { return blend_; }
  Rect PictureRect() const;

  Sprite picture_;
  float borderScale_ = 1;
  float fillAmount_ = 1;
  Fill fill_ = Fill::FromLeft;
  Blend blend_ = Blend::Alpha;
  bool sliced_ = true;
  bool preserveAspect_ = false;
  bool greyed_ = false;
};

}  // namespace popcove
