/*
 * Derives a label's outline and shadow from its font size, so ResizeText has to redo both for
 * outlined text.
 */
#include "content/kit/piece.h"

namespace popcove::kit {
namespace {

// Shares of the font size.
constexpr float kOutlineShare = 0.1f;
constexpr float kShadowShare = 0.06f;
constexpr float kShadowAlpha = 0.45f;

}  // namespace

void OutlineText(Label& label, Color color) {
  // At size 48 the outline is 4.8 wide. A fully transparent colour takes away outline and shadow
  // alike.
  label.Outline(color, color.a > 0 ? label.FontSize() * kOutlineShare : 0);
  label.Shadow(kBlack.WithAlpha(color.a * kShadowAlpha), {0, -label.FontSize() * kShadowShare});
}

void ResizeText(Label& label, float size) {
  label.FontSize(size);
  if (label.OutlineWidth() > 0) OutlineText(label, label.OutlineColor());
}

}  // namespace popcove::kit
