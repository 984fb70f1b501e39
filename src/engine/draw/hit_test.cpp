/*
 * Finds what lies under a screen point and which labels can be seen, by walking the draw items on
 * each call. Pointer tests are made in world space, first against the item's clip and then by the
 * graphic itself.
 */
#include "engine/draw/hit_test.h"

#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/label.h"

namespace popcove {

std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) {
  Vec2 point = Camera::ScreenToWorld(screenPoint);
  std::vector<Graphic*> hits;
  for (const DrawItem& item : ItemsInDrawOrder()) {
    if (item.drawable->GetRole() != Visual::Role::Graphic || !item.takesPointer) continue;
    if (item.clip && !item.clip->Contains(point)) continue;
    auto* graphic = static_cast<Graphic*>(item.drawable);
    if (graphic->HitTarget() && graphic->Covers(point)) hits.push_back(graphic);
  }
  // Draw order puts the topmost graphic last, and callers want it first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* TopGraphicAt(Vec2 screenPoint) {
  std::vector<Graphic*> hits = GraphicsAt(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels;
  for (const DrawItem& item : ItemsInDrawOrder()) {
    auto* label = dynamic_cast<Label*>(item.drawable);
    if (!label || label->Text().empty() || item.alpha * label->Alpha() <= 0) continue;
    // Bounds gives an upright box, so a turned label can count by a corner of that box alone.
    Rect shown = label->Self().ToWorld().Bounds(label->TextRect()).Intersection(Camera::View());
    if (item.clip) shown = shown.Intersection(*item.clip);
    if (!shown.IsEmpty()) labels.push_back(label);
  }
  return labels;
}

}  // namespace popcove
