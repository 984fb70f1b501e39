#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace popcove {

// Shows the upright piece of the world around its object. Screen points are pixels from the lower left corner.
class Camera final : public Component {
 public:
  // Shows 1280 units from top to bottom.
  static constexpr float kDefaultSize = 6.4f;

  // The camera enabled last; null when there is none.
  static Camera* Main();

  // These go through the main camera, or through one of the default size at the origin when there is none.
  static Rect View();
  static Vec2 ScreenToWorld(Vec2 point);
  static Vec2 WorldToScreen(Vec2 point);

  // Half the visible height, in world units.
  float OrthographicSize() const { return size_; }
  void OrthographicSize(float size);

  Color Background() const { return background_; }
  void Background(Color color) { background_ = color; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  float size_ = kDefaultSize;
  Color background_ = kBlack;
};

}  // namespace popcove
