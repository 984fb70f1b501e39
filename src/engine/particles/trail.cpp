/*
 * Draws a ribbon behind a moving object. Each late update drops the points that have outlived the
 * style and adds the current place if it differs from the newest point; drawing then joins
 * neighbouring points with quads. An object at rest adds nothing, so its ribbon shrinks away as
 * the points expire.
 */
#include "engine/particles/trail.h"

#include "engine/app/time.h"
#include "engine/draw/art_frame.h"
#include "engine/draw/painter.h"
#include "engine/physics/body.h"

namespace popcove {

Trail::Trail(TrailStyle style)
    : style_(std::move(style)), picture_(style_.picture.empty() ? Sprite::White() : Sprite(style_.picture)) {}

void Trail::LateUpdate() {
  std::erase_if(points_, [this](const Point& point) { return Time::Now() - point.time > style_.seconds; });
  // Or the ribbon would run ahead of the fast body that it follows.
  const Body* body = Self().GetInParents<Body>();
  Vec2 head = Position() + (body ? body->DrawnOffset() : Vec2{});
  if (points_.empty() || points_.back().position != head) points_.push_back({head, Time::Now()});
}

void Trail::Draw(Painter& painter) {
  if (points_.size() < 2 || !picture_) return;
  const float unit = ArtFrame(Self()).xAxis.Length();
  auto edgesAt = [&](std::size_t i) {
    // The direction runs between the two neighbours, or from the point itself at either end, so
    // both quads that meet here share one edge and leave no gap at a bend.
    Vec2 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
    float age = Clamp01(static_cast<float>(Time::Now() - points_[i].time) / style_.seconds);
    Vec2 side = Vec2{-along.y, along.x}.Normalized() * (unit * Lerp(style_.headWidth, style_.tailWidth, age) / 2);
    Color color = Lerp(style_.headColor, style_.tailColor, age);
    return std::pair(Vertex{points_[i].position + side, picture_.Uv({0.5f, 1}), color},
                     Vertex{points_[i].position - side, picture_.Uv({0.5f, 0}), color});
  };

  std::vector<Quad> quads;
  auto older = edgesAt(0);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    auto newer = edgesAt(i);
    quads.push_back({older.second, newer.second, newer.first, older.first});
    older = newer;
  }
  painter.DrawQuads(picture_.Page(), quads, {}, tint_, style_.blend);
}

}  // namespace popcove
