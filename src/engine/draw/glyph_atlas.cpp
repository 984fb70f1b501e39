#include "engine/draw/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/draw/texture.h"
#include "engine/ports/port.h"

namespace popcove {
namespace {

constexpr int kPageSide = 2048;
// Enough for the loading screen, so that the first frame does not wait for a full page to be made.
constexpr int kFirstPageSide = 512;
// Clear pixels around each glyph: one is part of its quad and softens the edge, one keeps the neighbours out.
constexpr int kMargin = 2;

constexpr int kRasterSizes[] = {12, 16, 20, 25, 32, 40, 50, 64, 80, 100, 128, 160, 200};
// Glyphs land between pixels; a slightly larger raster keeps them from blurring there.
constexpr float kOversampling = 1.2f;
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kThickestOutline = 0.5f;
// The Chinese face comes in one light weight; grown by this much of its size it can stand beside the others.
constexpr float kChineseWeight = 0.016f;

}  // namespace

GlyphAtlas::GlyphAtlas() { StartPage(); }

GlyphAtlas& GlyphAtlas::Get() { return Immortal<GlyphAtlas>(); }

int GlyphAtlas::RasterSize(float shownSize) {
  return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, shownSize * kOversampling);
}

GlyphAtlas::Glyph GlyphAtlas::Find(FontFace face, char32_t character, int rasterSize, float outline) {
  if (face == FontFace::Chinese) outline += kChineseWeight;
  std::uint64_t steps = std::lround(std::clamp(outline, 0.0f, kThickestOutline) * rasterSize * kOutlineStepsPerPixel);
  std::uint64_t key = character | std::uint64_t(face) << 32 | std::uint64_t(rasterSize) << 40 | steps << 52;
  if (auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  GlyphBitmap bitmap = Port<Fonts>().Rasterise(face, character, rasterSize, steps / kOutlineStepsPerPixel);
  Rect uv = Store(bitmap);
  Vec2 min = bitmap.topLeft - Vec2{1, bitmap.height + 1};
  Vec2 max = bitmap.topLeft + Vec2{bitmap.width + 1, 1};
  return glyphs_[key] = {{min / rasterSize, max / rasterSize}, uv};
}

void GlyphAtlas::StartPage() {
  std::shared_ptr<Texture> old = std::exchange(page_, nullptr);
  int side = old ? kPageSide : kFirstPageSide;
  page_ = std::make_shared<Texture>(Texture{side, side});
  page_->coverage.resize(static_cast<std::size_t>(side) * side);
  if (old && old->width < side) return MoveIn(*old);
  glyphs_.clear();
  shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

// The first page becomes the corner of the full one, with its shelves, so that the text already shown is not
// rasterised again all in one frame.
void GlyphAtlas::MoveIn(const Texture& first) {
  for (int row = 0; row < first.height; ++row) {
    std::copy_n(first.coverage.begin() + std::ptrdiff_t{row} * first.width, first.width,
                page_->coverage.begin() + std::ptrdiff_t{row} * page_->width);
  }
  page_->endChangedRow = first.height;
  Vec2 scale{static_cast<float>(first.width) / page_->width, static_cast<float>(first.height) / page_->height};
  for (auto& [key, glyph] : glyphs_) glyph.uv = {glyph.uv.min * scale, glyph.uv.max * scale};
}

Rect GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  int width = bitmap.width + 2 * kMargin;
  int height = bitmap.height + 2 * kMargin;
  if (shelfUsed_ + width > page_->width) {
    shelfTop_ += shelfHeight_;
    shelfHeight_ = shelfUsed_ = 0;
  }
  if (width > page_->width || shelfTop_ + height > page_->height) StartPage();

  int left = shelfUsed_ + kMargin;
  int top = shelfTop_ + kMargin;
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + std::ptrdiff_t{row} * bitmap.width, bitmap.width,
                page_->coverage.begin() + std::ptrdiff_t{top + row} * page_->width + left);
  }
  shelfUsed_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);

  if (page_->firstChangedRow == page_->endChangedRow) page_->firstChangedRow = shelfTop_;
  page_->endChangedRow = shelfTop_ + shelfHeight_;
  return page_->Uv(left - 1, top - 1, bitmap.width + 2, bitmap.height + 2);
}

}  // namespace popcove
