#include "engine/widgets/reachable.h"

#include <optional>

#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/graphic.h"
#include "engine/widgets/control.h"

namespace popcove {
namespace {

// The middle first, then ever nearer the edges.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::optional<Vec2> PointThatHits(const Object& target) {
  const Rect screen{{}, Screen::Size()};
  for (const Graphic* graphic : target.GetAllInChildren<Graphic>()) {
    if (!graphic->IsRunning() || !graphic->HitTarget()) continue;
    const Object& shape = graphic->Self();
    for (float x : kProbes) {
      for (float y : kProbes) {
        Vec2 point = Camera::WorldToScreen(shape.LocalToWorld(shape.LocalRect().At({x, y})));
        if (screen.Contains(point) && Pointer::PressTargetAt(point) == &target) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
  Canvas::FollowCamera();
  // Nothing moves while the controls are probed, so the screen is sorted once for all of them.
  const HeldDrawOrder held;
  std::vector<ReachableControl> found;
  for (const Control* control : Object::FindAllOfType<Control>()) {
    if (!control->IsUsable()) continue;
    if (auto point = PointThatHits(control->Self()))
      found.push_back({control->Self().Path(), control->Caption(), *point});
  }
  return found;
}

}  // namespace popcove
