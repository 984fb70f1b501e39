/*
 * Draws text through two cached steps, each redone when what it was made from has changed.
 * LayOutIfChanged places the glyphs and forgets the look, and BuildMesh then turns them into quads
 * on the current glyph page. Setters for style and trim just store values, because the next use
 * compares them with the cache; a new text has to clear the setting itself, as the setting does
 * not hold it. Fading the tint redoes neither step.
 */
#include "engine/draw/label.h"

#include "engine/base/text.h"
#include "engine/draw/color_tags.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/mesh.h"
#include "engine/draw/text_layout.h"

namespace popcove {

// The layout and the mesh, each with what it was made from.
struct Label::Cache {
  struct Setting {
    TextStyle style;
    Rect area;
    bool operator==(const Setting&) const = default;
  };
  struct Look {
    Trim trim;
    Color color;
    int rasterSize;
    bool operator==(const Look&) const = default;
  };

  std::optional<Setting> setting;
  TextLayout layout;
  std::optional<Look> look;
  Mesh mesh;
};

Label::Label(std::string text, float size, Font font)
    : text_(std::move(text)), style_{font, size}, cache_(std::make_unique<Cache>()) {
  HitTarget(false);
}

// Must stand where Cache is complete, for the unique_ptr to delete it.
Label::~Label() = default;

void Label::Text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cache_->setting.reset();
}

std::string Label::PlainText() const {
  std::u32string plain;
  for (const ColoredCharacter& letter : ReadColoredText(text_, style_.colorTags)) plain += letter.character;
  return EncodeUtf8(plain);
}

void Label::Outline(Color color, float width) {
  trim_.outlineColor = color;
  trim_.outlineWidth = width;
}

void Label::Shadow(Color color, Vec2 offset) {
  trim_.shadowColor = color;
  trim_.shadowOffset = offset;
}

float Label::PreferredWidth() const { return LayOutText(text_, style_, {}).bounds.Size().x; }

float Label::PreferredHeight() const {
  TextStyle fullSize = style_;
  // Otherwise a label that shrinks could be measured at its smaller size. The height of 0 below
  // sets no limit that way.
  fullSize.shrinkToFit = false;
  return LayOutText(text_, fullSize, {{}, {Self().Size().x, 0}}).bounds.Size().y;
}

float Label::FittedFontSize() const {
  LayOutIfChanged();
  return cache_->layout.fontSize;
}

Rect Label::TextRect() const {
  LayOutIfChanged();
  return cache_->layout.bounds;
}

void Label::LayOutIfChanged() const {
  Cache::Setting setting{style_, Self().LocalRect()};
  if (cache_->setting == setting) return;
  cache_->setting = setting;
  cache_->layout = LayOutText(text_, style_, setting.area);
  cache_->look.reset();
}

const Mesh& Label::Shape(Mesh& scratch, float pixelsPerUnit) {
  // BuildMesh divides by the size, so 0 must not get there.
  if (text_.empty() || style_.size <= 0) return scratch;
  const GlyphAtlas& atlas = GlyphAtlas::Get();
  // FittedFontSize may lay out again and clear the look, so it has to run before the comparison
  // below.
  Cache::Look look{trim_, Tint().WithAlpha(1), GlyphAtlas::RasterSize(FittedFontSize() * pixelsPerUnit)};
  if (cache_->look != look || cache_->mesh.texture != atlas.Page()) {
    cache_->look = look;
    BuildMesh();
    // The page filled up on the way, and took the first glyphs with it.
    if (cache_->mesh.texture != atlas.Page()) BuildMesh();
  }
  return cache_->mesh;
}

// All outlines go beneath all faces, or each glyph's outline would bite into its neighbour.
void Label::BuildMesh() const {
  const TextLayout& layout = cache_->layout;
  Mesh& mesh = cache_->mesh;
  mesh.texture = GlyphAtlas::Get().Page();
  mesh.quads.clear();

  auto addPass = [&](Color color, float outline, Vec2 offset, bool obeysTags) {
    for (const TextLayout::Glyph& placed : layout.glyphs) {
      auto [area, uv] = GlyphAtlas::Get().Find(placed.face, placed.character, cache_->look->rasterSize, outline);
      Vec2 pen = placed.pen + offset;
      mesh.quads.push_back(MakeQuad({pen + area.min * layout.fontSize, pen + area.max * layout.fontSize}, uv,
                                    obeysTags ? placed.color.value_or(color) : color));
    }
  };
  float outline = trim_.outlineWidth / style_.size;
  // An offset of 4 at size 40 becomes 2 when the text has shrunk to 20. The outline needs no such
  // step: as a fraction, such as 2 / 40 = 0.05, it scales with the glyph.
  Vec2 shadowOffset = trim_.shadowOffset * (layout.fontSize / style_.size);
  if (trim_.shadowColor.a > 0) addPass(trim_.shadowColor, outline, shadowOffset, false);
  if (outline > 0) addPass(trim_.outlineColor, outline, {}, false);
  mesh.firstFace = mesh.quads.size();
  addPass(cache_->look->color, 0, {}, true);
}

}  // namespace popcove
