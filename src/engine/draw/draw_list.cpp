#include "engine/draw/draw_list.h"

#include <cmath>

#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/painter.h"

namespace popcove {
namespace {

// How many batches a shape may slip beneath to join one of its own kind.
constexpr std::size_t kLookBack = 8;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

void DrawList::Build(Vec2 pixels) {
  for (Batch& batch : batches_) {
    batch.texture.reset();
    batch.points.clear();
  }
  batchCount_ = 0;
  background_ = Camera::Main() ? Camera::Main()->Background() : kBlack;

  Painter painter(*this, Camera::View(), pixels);
  for (const DrawItem& item : ItemsInDrawOrder()) {
    if (item.alpha <= 0) continue;
    painter.Inherit(item.alpha, item.clip);
    item.drawable->Draw(painter);
  }
}

// Cutting can leave a texture coordinate a hair out of range, for which a driver may refuse the whole batch.
void DrawList::Add(const Quad& quad) {
  for (const auto& [position, uv, color] : quad) {
    pending_.push_back({position,
                        {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                        {Clamp01(uv.x), Clamp01(uv.y)}});
  }
}

void DrawList::Commit(const std::shared_ptr<Texture>& texture, Blend blend) {
  if (pending_.empty()) return;
  Rect bounds{pending_[0].position, pending_[0].position};
  for (const Point& point : pending_) bounds = bounds.Union({point.position, point.position});

  Batch& batch = BatchFor(texture, blend, bounds);
  batch.bounds = batch.points.empty() ? bounds : batch.bounds.Union(bounds);
  batch.points.insert(batch.points.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// Order only shows where shapes overlap, so a row of captioned buttons needs two batches, not two for each.
DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, Blend blend, const Rect& bounds) {
  for (std::size_t back = 1; back <= std::min(batchCount_, kLookBack); ++back) {
    Batch& batch = batches_[batchCount_ - back];
    if (batch.texture == texture && batch.blend == blend) return batch;
    if (batch.bounds.Overlaps(bounds)) break;
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.texture = texture;
  batch.blend = blend;
  return batch;
}

}  // namespace popcove
