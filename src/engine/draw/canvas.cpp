/*
 * Keeps root screen canvases laid over the camera's view, and tells whether canvas groups let an
 * object be used. The constructor lists each screen canvas; Fit then sizes, scales and places it
 * on creation, in LateUpdate and whenever FollowCamera walks the list. World-space and nested
 * canvases leave Fit untouched.
 */
#include "engine/draw/canvas.h"

#include <limits>

#include "engine/app/screen.h"
#include "engine/base/immortal.h"
#include "engine/draw/camera.h"

namespace popcove {
namespace {

std::vector<Ref<Canvas>>& ScreenCanvases() { return Immortal<std::vector<Ref<Canvas>>>(); }

}  // namespace

Canvas::Canvas(Space space) : Sorted(Role::Canvas), space_(space) {
  Layer(SortingLayer::UI);
  if (space != Space::Screen) return;
  // Destroyed canvases leave the list only here, so FollowCamera still has to test each Ref.
  std::erase_if(ScreenCanvases(), [](const Ref<Canvas>& canvas) { return !canvas; });
  ScreenCanvases().emplace_back(this);
}

Canvas::Canvas(SortingLayer layer, int order, Space space) : Canvas(space) {
  Layer(layer);
  Order(order);
  overrideSorting_ = true;
}

bool Canvas::IsRoot() const { return !Self().Parent() || !Self().Parent()->GetInParents<Canvas>(); }

float Canvas::ScaleFactor() {
  // On 1080 by 2400 pixels this is min(1.5, 1.875) = 1.5, which makes ScreenSize 720 by 1600.
  return std::min(Screen::Width() / kReferenceSize.x, Screen::Height() / kReferenceSize.y);
}

Vec2 Canvas::ScreenSize() { return Screen::Size() / ScaleFactor(); }

void Canvas::FollowCamera() {
  for (const Ref<Canvas>& canvas : ScreenCanvases()) {
    if (canvas && canvas->IsRunning()) canvas->Fit();
  }
}

void Canvas::OnCreate() { Fit(); }

// After whatever moves the camera.
int Canvas::UpdateOrder() const { return std::numeric_limits<int>::max(); }

void Canvas::Fit() {
  if (space_ != Space::Screen || !IsRoot()) return;
  Rect view = Camera::View();
  float outerScale = Self().Parent() ? Self().Parent()->WorldScale().y : 1;
  // A parent scaled to zero cannot be divided out below, so the canvas keeps its last fit.
  if (outerScale == 0) return;
  Self().Size(ScreenSize());
  // A view 12.8 high over 1280 units gives 0.01; under a parent scaled by 2 it becomes 0.005,
  // which cancels the parent.
  Self().LocalScale(view.Size().y / ScreenSize().y / outerScale);
  Position(view.At(Self().Pivot()));
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    // A disabled group is passed over, but the walk goes on to those above it.
    const CanvasGroup* group = at->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable_) return false;
  }
  return true;
}

}  // namespace popcove
