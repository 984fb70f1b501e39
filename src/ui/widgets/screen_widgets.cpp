/*
 * Fits objects to the screen: one component applies its factors once, the other compares the
 * screen with its last known state in each update. The canvas helpers share a static list and that
 * state; the first in the list does the comparing for all and raises the events.
 */
#include "ui/widgets/screen_widgets.h"

#include "core/scenes/scene_mgr.h"
#include "engine/app/screen.h"

namespace popcove {
namespace {

float Factor(WidgetBase::EnumScaleMode mode) {
  using enum WidgetBase::EnumScaleMode;
  switch (mode) {
    case ScaleX:
      return SceneMgr::scale.x;
    case ScaleY:
      return SceneMgr::scale.y;
    case ScaleMin:
      return SceneMgr::scale.min;
    case ScaleMax:
      return SceneMgr::scale.max;
    default:
      // None ends up here, so a size mode of None multiplies by 1 and changes nothing.
      return 1;
  }
}

bool IsScreenWide() { return Screen::Width() > Screen::Height(); }

}  // namespace

void WidgetBase::OnCreate() {
  if (kScaleMode != EnumScaleMode::None) Self().LocalScale(Factor(kScaleMode));
  Self().Size(Self().Size() * Factor(kSizeMode));
}

Vec2 CanvasHelper::GetCanvasSize() { return helpers.empty() ? Vec2{} : helpers.front()->Self().Size(); }

Vec2 CanvasHelper::GetSafeAreaSize() {
  for (const Ref<CanvasHelper>& helper : helpers) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
  }
  return GetCanvasSize();
}

void CanvasHelper::OnCreate() {
  // A later helper must not record the state again, or it could hide a change that Update has yet
  // to notice.
  if (helpers.empty()) {
    lastResolution = Screen::Size();
    lastSafeArea = Screen::SafeArea();
    isLandscape = IsScreenWide();
  }
  helpers.push_back(this);
  safeAreaTransform = Self().FindChild("SafeArea");
}

void CanvasHelper::Update() {
  if (helpers.front() != this) return;
  if (std::exchange(lastSafeArea, Screen::SafeArea()) != Screen::SafeArea()) {
    for (const Ref<CanvasHelper>& helper : helpers) helper->ApplySafeArea();
  }
  if (std::exchange(lastResolution, Screen::Size()) == Screen::Size()) return;
  // isLandscape is already new when the handlers run, and the orientation event comes before the
  // resolution event.
  if (std::exchange(isLandscape, IsScreenWide()) != IsScreenWide()) onOrientationChange.Raise();
  onResolutionChange.Raise();
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  // Anchors are fractions of the screen: a safe top edge at 2208 of 2340 pixels becomes about
  // 0.944.
  Vec2 perPixel{1 / Screen::Width(), 1 / Screen::Height()};
  safeAreaTransform->Stretch();
  safeAreaTransform->Anchors({Screen::SafeArea().min * perPixel, Screen::SafeArea().max * perPixel});
}

}  // namespace popcove
