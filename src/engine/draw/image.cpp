/*
 * Turns a sprite, or plain white without one, into the quads of an image. Shape places the
 * picture, lays down one quad or up to nine slices, cuts them to the filled part and last moves
 * them to a grey texture. Cutting comes after slicing, so a partly filled image shows a piece of
 * the full one, with its borders unsqueezed.
 */
#include "engine/draw/image.h"

#include "engine/draw/polygon.h"
#include "engine/draw/texture.h"

namespace popcove {
namespace {

// Borders of 40 in a room of 30 give 0.75. No borders in no room give 1, without dividing by zero.
float ShrinkToFit(float borders, float room) { return borders > room ? room / borders : 1; }

// Both directions shrink alike, so that round corners stay round.
void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& area, float borderScale, Color color) {
  const auto& [left, top, right, bottom] = sprite.Border();
  float scale = borderScale * std::min(ShrinkToFit((left + right) * borderScale, area.Size().x),
                                       ShrinkToFit((top + bottom) * borderScale, area.Size().y));
  Vec2 size = sprite.Size();
  const Vec2 stops[] = {area.min, area.min + Vec2{left, bottom} * scale, area.max - Vec2{right, top} * scale, area.max};
  // These use the unscaled borders: however much the borders shrink on screen, they show the same
  // part of the sprite.
  const Vec2 uvs[] = {sprite.Uv({0, 0}), sprite.Uv({left / size.x, bottom / size.y}),
                      sprite.Uv({1 - right / size.x, 1 - top / size.y}), sprite.Uv({1, 1})};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto cell = [&](const Vec2* grid) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      // Borders shrunk to fit leave an empty middle, which is skipped.
      if (!cell(stops).IsEmpty()) mesh.quads.push_back(MakeQuad(cell(stops), cell(uvs), color));
    }
  }
}

Rect FilledPart(const Rect& area, Fill fill, float amount) {
  switch (fill) {
    case Fill::FromRight:
      return {area.At({1 - amount, 0}), area.max};
    case Fill::FromBottom:
      return {area.min, area.At({1, amount})};
    case Fill::FromTop:
      return {area.At({0, 1 - amount}), area.max};
    default:
      return {area.min, area.At({amount, 1})};
  }
}

void CutToFill(Mesh& mesh, const Rect& area, Fill fill, float amount) {
  constexpr float kHalfTurn = 180;
  std::vector<Quad> whole = mesh.quads;
  mesh.quads.clear();
  auto keep = [&mesh](const Quad& quad) { mesh.quads.push_back(quad); };

  for (const Quad& quad : whole) {
    if (fill != Fill::Clockwise && fill != Fill::CounterClockwise) {
      Polygon polygon(quad);
      polygon.CutTo(FilledPart(area, fill, amount));
      polygon.ForEachQuad(keep);
      continue;
    }
    // A sector is only convex up to half a turn, so a larger one is cut in two.
    float direction = fill == Fill::Clockwise ? -1 : 1;
    float sweep = amount * 2 * kHalfTurn;
    auto onward = [direction](float degrees) { return Vec2{-direction, 0}.Rotated(direction * degrees); };
    // Each pass keeps one half, and the last is also cut where the sweep ends. Clockwise at 0.75
    // sweeps 270 degrees: the first pass keeps the right half, the second the lower left quarter.
    for (float start = 0; start < sweep; start += kHalfTurn) {
      Polygon polygon(quad);
      polygon.Cut(area.Center(), {start == 0 ? -direction : direction, 0});
      if (sweep < start + kHalfTurn) polygon.Cut(area.Center(), -onward(sweep));
      polygon.ForEachQuad(keep);
    }
  }
}

}  // namespace

void Image::NativeSize() {
  if (picture_) Self().Size(picture_.Size());
}

Rect Image::PictureRect() const {
  Rect rect = Self().LocalRect();
  if (!preserveAspect_ || !picture_) return rect;
  // A 200 by 100 picture in a 100 by 100 rectangle gets the factor 0.5 and becomes 100 by 50. The
  // pivot stays at the origin, so one at the bottom leaves the spare room on top.
  Vec2 size = picture_.Size() * std::min(rect.Size().x / picture_.Size().x, rect.Size().y / picture_.Size().y);
  return {-size * Self().Pivot(), size * (Vec2{1, 1} - Self().Pivot())};
}

const Mesh& Image::Shape(Mesh& scratch, float) {
  const Sprite& sprite = picture_ ? picture_ : Sprite::White();
  Rect area = PictureRect();
  if (!sprite || area.IsEmpty() || fillAmount_ == 0) return scratch;

  Color color = Tint().WithAlpha(1);
  scratch.texture = sprite.Page();
  if (sliced_ && sprite.Border() != Borders{}) {
    AddSlices(scratch, sprite, area, borderScale_, color);
  } else {
    scratch.quads.push_back(MakeQuad(area, {sprite.Uv({0, 0}), sprite.Uv({1, 1})}, color));
  }
  if (fillAmount_ < 1) CutToFill(scratch, area, fill_, fillAmount_);
  if (greyed_) {
    scratch.texture = sprite.Page()->GreyPart({sprite.Uv({0, 0}), sprite.Uv({1, 1})});
    for (Quad& quad : scratch.quads) {
      for (Vertex& vertex : quad) vertex.uv = scratch.texture->FromPage(vertex.uv, *sprite.Page());
    }
  }
  return scratch;
}

}  // namespace popcove
