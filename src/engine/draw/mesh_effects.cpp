/*
 * Changes finished meshes in place: one effect recolours the faces by their position within the
 * shape, the other moves each quad onto an arc.
 */
#include "engine/draw/mesh_effects.h"

#include <span>

#include "engine/draw/mesh.h"

namespace popcove {

// Needs at least one stop, which Modify makes sure of. Beyond the first or last stop its colour
// holds. Between stops at 0.5 and 1, a fraction of 0.75 blends both equally.
Color UIGradientColor::ColorAt(float fraction) const {
  auto next = std::find_if(gradient.begin(), gradient.end(), [=](const Stop& stop) { return stop.at > fraction; });
  if (next == gradient.begin()) return next->color;
  const Stop& last = *(next - 1);
  if (next == gradient.end()) return last.color;
  return Lerp(last.color, next->color, (fraction - last.at) / (next->at - last.at));
}

void UIGradientColor::Modify(Mesh& mesh) const {
  std::span<Quad> faces = std::span(mesh.quads).subspan(mesh.firstFace);
  if (faces.empty() || gradient.empty()) return;
  float Vec2::*axis = GradientType == Type::Horizontal ? &Vec2::x : &Vec2::y;

  float min = faces[0][0].position.*axis;
  float max = min;
  for (const Quad& quad : faces) {
    for (const Vertex& vertex : quad) {
      min = std::min(min, vertex.position.*axis);
      max = std::max(max, vertex.position.*axis);
    }
  }
  for (Quad& quad : faces) {
    for (Vertex& vertex : quad) {
      // A positive offset moves the gradient up or to the right.
      vertex.color = ColorAt((max > min ? (vertex.position.*axis - min) / (max - min) : 0) - Offset);
    }
  }
}

void CircleText::Modify(Mesh& mesh) const {
  if (radius == 0) return;
  for (Quad& quad : mesh.quads) {
    Vec2 center = (quad[0].position + quad[2].position) / 2;
    // With radius 100 and a spread of 1, a glyph centred at x = 50 turns 0.5 radians clockwise and
    // lands near x = 48, about 12 lower. One at x = 0 stays put.
    float turn = -center.x * spaceCoff / radius * kRadToDeg;
    Affine onArc = Affine::From(Vec2{0, radius}.Rotated(turn) + Vec2{0, center.y - radius}, turn, {1, 1});
    for (Vertex& vertex : quad) vertex.position = onArc.Point(vertex.position - center);
  }
}

}  // namespace popcove
