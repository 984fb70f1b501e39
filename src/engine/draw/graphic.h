#pragma once

#include "engine/base/color.h"
#include "engine/draw/drawable.h"

namespace popcove {

struct Mesh;

// A piece of the interface that fills its object's rectangle and can stop the pointer.
class Graphic : public Drawable {
 public:
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }
  float Alpha() const { return tint_.a; }
  void Alpha(float alpha) { tint_.a = alpha; }

  // Whether the pointer stops here, however transparent the graphic is. Images start as targets, labels do not.
  bool HitTarget() const { return hitTarget_; }
  void HitTarget(bool on) { hitTarget_ = on; }
  // How far beyond the rectangle it is still hit, to make a small thing easy to touch.
  float HitMargin() const { return hitMargin_; }
  void HitMargin(float margin) { hitMargin_ = margin; }
  virtual bool Covers(Vec2 worldPoint) const;

  // The size it would like a layout to give it.
  virtual Vec2 PreferredSize() const { return {}; }

  void Draw(Painter& painter) override;

 protected:
  Graphic() : Drawable(Role::Graphic) {}

  // The shape in the tint's colour but without its alpha. `pixelsPerUnit` is how large it will be shown. The answer is
  // either `scratch`, which comes empty, or a mesh that the graphic keeps.
  virtual const Mesh& Shape(Mesh& scratch, float pixelsPerUnit) = 0;
  virtual Blend Blending() const { return Blend::Alpha; }

 private:
  Color tint_;
  float hitMargin_ = 0;
  bool hitTarget_ = true;
};

// Stops the pointer without showing anything.
class HitArea final : public Graphic {
 private:
  const Mesh& Shape(Mesh& scratch, float) override { return scratch; }
};

// Changes the shape of the graphic on its object each time that is drawn. Effects apply in the order they were added.
class MeshEffect : public Visual {
 public:
  virtual void Modify(Mesh& mesh) const = 0;

 protected:
  MeshEffect() : Visual(Role::MeshEffect) {}
};

}  // namespace popcove
