#pragma once

#include <concepts>

#include "content/kit/palette.h"
#include "engine/draw/label.h"

namespace popcove::kit {

// Points of the parent to anchor a piece to, so that it keeps to an edge on screens of any shape.
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// Outlines text in proportion to its size, and drops its shadow.
void OutlineText(Label& label, Color color);
// Keeps the outline in proportion.
void ResizeText(Label& label, float size);

// What a kit function has just made: an object, and the component T that matters on it. Only for use while building.
template <class T = Object>
class Piece {
 public:
  explicit Piece(T& part) : part_(&part) {}

  T* operator->() const { return part_; }
  T& operator*() const { return *part_; }
  Object& Self() const {
    if constexpr (std::same_as<T, Object>) {
      return *part_;
    } else {
      return part_->Self();
    }
  }

  operator Object&() const { return Self(); }
  operator Ref<Object>() const { return Self(); }
  template <class U>
  requires(std::derived_from<T, U> && !std::same_as<U, Object>) operator Ref<U>() const { return Ref<U>(part_); }

  template <class U, class... Args>
  U& Add(Args&&... args) const {
    return Self().template Add<U>(std::forward<Args>(args)...);
  }

  // Adjustments

  Piece Named(std::string name) const { return Self().Name(std::move(name)), *this; }
  Piece Hidden() const { return Self().Active(false), *this; }
  // The position then counts from that point of the parent.
  Piece Anchor(Vec2 point) const { return Self().Anchor(point), *this; }
  Piece Pivot(Vec2 pivot) const { return Self().Pivot(pivot), *this; }
  Piece At(Vec2 position) const { return Self().AnchoredPosition(position), *this; }
  Piece Size(Vec2 size) const { return Self().Size(size), *this; }
  Piece Scale(float scale) const { return Self().LocalScale(scale), *this; }
  Piece Mirrored() const { return Self().LocalScale(Self().LocalScale() * Vec2{-1, 1}), *this; }
  Piece Rotated(float degrees) const { return Self().LocalRotation(degrees), *this; }
  // Fills the parent, less margins.
  Piece Stretch(float margin = 0) const { return Self().Stretch(margin), *this; }
  Piece Stretch(float left, float top, float right, float bottom) const {
    Self().Stretch();
    Self().SizeDelta({-left - right, -top - bottom});
    return At(Vec2{left, bottom} + Self().SizeDelta() * Self().Pivot());
  }

  // Pictures and text
  Piece Tint(Color tint) const { return part_->Tint(tint), *this; }
  Piece Alpha(float alpha) const { return part_->Alpha(alpha), *this; }
  Piece BlocksPointer() const { return part_->HitTarget(true), *this; }

  // Text
  Piece FontSize(float size) const { return ResizeText(*part_, size), *this; }
  Piece Aligned(Align align) const { return part_->Alignment(align), *this; }
  Piece Outline(Color color) const { return OutlineText(*part_, color), *this; }
  Piece Outline(const Tone& tone) const { return Outline(tone.outline); }
  Piece Wrapped() const { return part_->Wrap(true), *this; }

 private:
  T* part_;
};

}  // namespace popcove::kit
