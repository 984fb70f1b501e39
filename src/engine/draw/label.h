#pragma once

#include <memory>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/text_style.h"

namespace popcove {

// Text in its object's rectangle, in the colour of the tint. A rectangle without width or height sets no limit that
// way.
// "<color=#ff8800>" or "<color=red>" colours the text up to "</color>".
class Label final : public Graphic {
 public:
  explicit Label(std::string text = {}, float size = TextStyle{}.size, Font font = Font::Display);
  ~Label() override;

  const std::string& Text() const { return text_; }
  void Text(std::string text);
  // The text as it reads, without its tags.
  std::string PlainText() const;

  Font Typeface() const { return style_.font; }
  void Typeface(Font font) { style_.font = font; }
  float FontSize() const { return style_.size; }
  void FontSize(float size) { style_.size = size; }
  Align Alignment() const { return style_.align; }
  void Alignment(Align align) { style_.align = align; }
  // A factor on the usual distance between lines.
  float LineSpacing() const { return style_.lineSpacing; }
  void LineSpacing(float factor) { style_.lineSpacing = factor; }
  bool Wrap() const { return style_.wrap; }
  void Wrap(bool on) { style_.wrap = on; }
  // Uses a smaller size when the text would leave the rectangle.
  bool ShrinkToFit() const { return style_.shrinkToFit; }
  void ShrinkToFit(bool on) { style_.shrinkToFit = on; }
  // Turn off for what a player has typed.
  bool ColorTags() const { return style_.colorTags; }
  void ColorTags(bool on) { style_.colorTags = on; }

  // Both are in units at the full font size, and shrink with the text.
  void Outline(Color color, float width);
  void Shadow(Color color, Vec2 offset);
  Color OutlineColor() const { return trim_.outlineColor; }
  float OutlineWidth() const { return trim_.outlineWidth; }

  // At the full font size: the width without wrapping, and the height when wrapped to the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
  // The size in use after shrinking, and the box that the lines take up in the object's own space.
  float FittedFontSize() const;
  Rect TextRect() const;

 private:
  struct Trim {
    Color outlineColor;
    float outlineWidth = 0;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset;

    bool operator==(const Trim&) const = default;
  };
  struct Cache;

  const Mesh& Shape(Mesh& scratch, float pixelsPerUnit) override;
  void LayOutIfChanged() const;
  void BuildMesh() const;

  std::string text_;
  TextStyle style_;
  Trim trim_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace popcove
