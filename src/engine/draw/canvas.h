// The components that shape a branch of the interface.
#pragma once

#include "engine/draw/drawable.h"

namespace popcove {

// The top of a branch that is drawn in tree order, by default on the UI layer.
//
// A canvas with none above it covers the camera's view wherever that goes. Its rectangle is the reference size, made
// taller or wider to the screen's shape, so a layout is never cut. A canvas inside another is only part of it until it
// overrides sorting; then it takes its own place in the drawing order and is no longer clipped from above.
class Canvas final : public Sorted {
 public:
  static constexpr Vec2 kReferenceSize{720, 1280};

  // A world-space canvas stays where it is put; give its object a scale of 1 / kUnitsPerWorldUnit.
  enum class Space : std::uint8_t { Screen, World };

  explicit Canvas(Space space = Space::Screen);
  // One that overrides sorting.
  Canvas(SortingLayer layer, int order, Space space = Space::Screen);

  bool IsRoot() const;
  bool OverrideSorting() const { return overrideSorting_; }
  void OverrideSorting(bool on) { overrideSorting_ = on; }
  // While off, the pointer goes through this canvas's graphics, though not through those of canvases inside it.
  bool ReceivesPointer() const { return receivesPointer_; }
  void ReceivesPointer(bool on) { receivesPointer_ = on; }

  // The rectangle of a root canvas on this screen, and how many screen pixels make one of its units.
  static Vec2 ScreenSize();
  static float ScaleFactor();

  // Brings every root canvas to the camera now. Frames, drawing and hit tests do so by themselves.
  static void FollowCamera();

 private:
  void OnCreate() override;
  void LateUpdate() override { Fit(); }
  int UpdateOrder() const override;
  void Fit();

  Space space_;
  bool overrideSorting_ = false;
  bool receivesPointer_ = true;
};

// Fades, disables or lets the pointer through everything on and below its object.
class CanvasGroup final : public Visual {
 public:
  CanvasGroup() : Visual(Role::CanvasGroup) {}

  float Alpha() const { return alpha_; }
  void Alpha(float alpha) { alpha_ = Clamp01(alpha); }
  // While off, widgets still stop the pointer but do not answer it.
  bool Interactable() const { return interactable_; }
  void Interactable(bool on) { interactable_ = on; }
  bool BlocksPointer() const { return blocksPointer_; }
  void BlocksPointer(bool on) { blocksPointer_ = on; }

  // Whether every group on and above the object is interactable.
  static bool AllowsInteraction(const Object& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksPointer_ = true;
};

// Cuts everything on and below its object to the upright box around its rectangle, for the eye and for the pointer.
class ClipRect final : public Visual {
 public:
  ClipRect() : Visual(Role::ClipRect) {}
};

}  // namespace popcove
