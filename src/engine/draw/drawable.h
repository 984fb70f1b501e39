// What is drawn, and in which order.
//
// On the board, things are drawn by sorting layer, then order, then from deep to shallow, then in tree order. Below a
// Canvas everything is drawn in tree order, with the group alpha and clipping of what is above it. That includes
// rigs and particles, which size themselves, and sprite renderers, which need a scale of kUnitsPerWorldUnit there.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace popcove {

class Painter;

enum class SortingLayer : std::uint8_t { Background, Default, Foreground, UI };

enum class Blend : std::uint8_t { Alpha, Additive };

// The base of the components that drawing looks at.
class Visual : public Component {
 public:
  enum class Role : std::uint8_t { Drawable, Graphic, SortingGroup, Canvas, CanvasGroup, ClipRect, MeshEffect };

  Role GetRole() const { return role_; }
  bool IsDrawable() const { return role_ == Role::Drawable || role_ == Role::Graphic; }

 protected:
  explicit Visual(Role role) : role_(role) { MarkVisual(); }

 private:
  Role role_;
};

// A visual with a place in the drawing order.
class Sorted : public Visual {
 public:
  SortingLayer Layer() const { return layer_; }
  void Layer(SortingLayer layer) { layer_ = layer; }
  int Order() const { return order_; }
  void Order(int order) { order_ = order; }

 protected:
  using Visual::Visual;

 private:
  SortingLayer layer_ = SortingLayer::Default;
  int order_ = 0;
};

// Anything that puts shapes on the screen while it is running.
class Drawable : public Sorted {
 public:
  // Not called in every frame, nor at all without a screen: the game's state must not depend on it.
  virtual void Draw(Painter& painter) = 0;

 protected:
  explicit Drawable(Role role = Role::Drawable) : Sorted(role) {}
};

// Makes everything on and below its object sort as one thing; their own layers and orders only count among themselves.
class SortingGroup final : public Sorted {
 public:
  SortingGroup() : Sorted(Role::SortingGroup) {}
};

}  // namespace popcove
