// Shorthands for changing one part of an object's place, size or colour.
#pragma once

#include "engine/base/color.h"
#include "engine/draw/graphic.h"
#include "engine/scene/object.h"

namespace popcove::ComponentExtend {

// Every object has a rectangle.
inline Object& RT(const Component& component) { return component.Self(); }
inline popcove::Rect Rect(const Object& object) { return object.LocalRect(); }

inline void SetSize(Object& object, float width, float height) { object.SizeDelta({width, height}); }
inline void SetWidth(Object& object, float width) { SetSize(object, width, object.SizeDelta().y); }
inline void SetHeight(Object& object, float height) { SetSize(object, object.SizeDelta().x, height); }

inline void SetLocPos(Object& object, Vec2 position) { object.LocalPosition(position); }
inline void SetLocPos(Object& object, float x, float y) { object.LocalPosition({x, y}); }
inline void SetLocPosX(Object& object, float x) { SetLocPos(object, x, object.LocalPosition().y); }
inline void SetLocPosY(Object& object, float y) { SetLocPos(object, object.LocalPosition().x, y); }

inline void SetAnchorPos(Object& object, float x, float y) { object.AnchoredPosition({x, y}); }
inline void SetAnchorPosX(Object& object, float x) { SetAnchorPos(object, x, object.AnchoredPosition().y); }
inline void SetAnchorPosY(Object& object, float y) { SetAnchorPos(object, object.AnchoredPosition().x, y); }

inline void SetScale(Object& object, float scale) { object.LocalScale(scale); }
inline void SetLocScale(Object& object, float scale) { object.LocalScale(scale); }
inline void Set3DScales(Object& object, float scale) { object.LocalScale(scale); }

inline void SetAlpha(Graphic& graphic, float alpha) { graphic.Alpha(alpha); }
// Tints the active graphics on and below the object.
inline void SetColors(Object& object, Color color) {
  for (Graphic* graphic : object.GetAllInChildren<Graphic>()) {
    if (graphic->Self().ActiveInHierarchy()) graphic->Tint(color);
  }
}

inline void DestroySelf(Component& component) { component.Self().Destroy(); }
inline bool IsActive(const Component& component) { return component.Active(); }
inline void ShowObject(Component& component) { component.Active(true); }
inline void HideObject(Component& component) { component.Active(false); }

// The bearing of a world point in the object's own space: 0 is straight down, 90 to the right, 270 to the left.
inline float ToAngle(const Object& object, Vec2 point) {
  float degrees = object.WorldToLocal(point).Angle() + 90;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace popcove::ComponentExtend
