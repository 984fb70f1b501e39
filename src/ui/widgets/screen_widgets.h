// Components that fit their object to the screen.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace popcove {

// Scales or resizes its object by one of the screen's factors when it is created.
class WidgetBase : public Component {
 public:
  enum class EnumScaleMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };

  // Moves it down, clear of a notch.
  void _SetWidgetTopBang(float top) { Self().LocalPosition(Self().LocalPosition() - Vec2{0, top}); }

  EnumScaleMode kScaleMode = EnumScaleMode::None;
  EnumScaleMode kSizeMode = EnumScaleMode::None;

 protected:
  void OnCreate() override;
};

// On a canvas: keeps its child "SafeArea" on the part of the screen that nothing covers, and tells of changes to the
// screen.
class CanvasHelper final : public Component {
 public:
  // Zero while there is no helper.
  static Vec2 GetCanvasSize();
  static Vec2 GetSafeAreaSize();

  static inline Event<> onOrientationChange;
  static inline Event<> onResolutionChange;
  static inline bool isLandscape = false;

 private:
  void OnCreate() override;
  void Start() override { ApplySafeArea(); }
  void Update() override;
  void OnDestroy() override { std::erase(helpers, this); }
  void ApplySafeArea();

  static inline std::vector<Ref<CanvasHelper>> helpers;
  static inline Vec2 lastResolution;
  static inline Rect lastSafeArea;

  Ref<Object> safeAreaTransform;
};

}  // namespace popcove
