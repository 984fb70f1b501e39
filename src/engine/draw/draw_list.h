#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/mesh.h"

namespace popcove {

// One picture of the scene as the platform draws it: batches of quads in pixels from the top left, already clipped.
// Keep one and rebuild it, so that its buffers are reused.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    std::array<std::uint8_t, 4> rgba;
    Vec2 uv;
  };
  // One draw call.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Alpha;
    std::vector<Point> points;  // four for each quad
    Rect bounds;
  };

  // Paints the scene as the camera sees it on a surface of that many pixels.
  void Build(Vec2 pixels);

  Color Background() const { return background_; }
  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }

  // For the painter: the quads added until Commit share a texture and a blend.
  void Add(const Quad& quad);
  void Commit(const std::shared_ptr<Texture>& texture, Blend blend);

 private:
  Batch& BatchFor(const std::shared_ptr<Texture>& texture, Blend blend, const Rect& bounds);

  Color background_ = kBlack;
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
  std::vector<Point> pending_;
};

}  // namespace popcove
