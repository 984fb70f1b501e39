/*
 * Builds the backgrounds and scroll areas that other pieces are put on. Panel, Ribbon and Card
 * pick their sprite by tone, and Panel makes its Ribbon even without a title, but then hides it.
 * Viewport clips and takes the pointer, and ScrollArea adds a ScrollView and its content to one.
 * ScrollList and ScrollGrid then pass that content to FillFromTop, with the layout that sets its
 * height.
 */
#include "content/kit/frames.h"

namespace popcove::kit {
namespace {

constexpr float kRibbonHeight = 120;
constexpr float kWidestPanelRibbon = 520;
constexpr float kRoomForClose = 54;
constexpr float kScrollPadding = 8;

// These drawings have one plain form and call their yellow one gold.
std::string Variant(std::string sprite, const Tone& tone, const Tone& plain) {
  // With pink as the plain form, "kit/ribbon" stays as it is for pink, and becomes
  // "kit/ribbon_blue" for blue and "kit/ribbon_gold" for yellow.
  if (tone.name == plain.name) return sprite;
  return sprite + "_" + std::string(tone.name == kYellow.name ? "gold" : tone.name);
}

bool IsHard(const Tone& tone) { return tone.name == kPurple.name; }

// Makes the content as wide as the viewport and as tall as what it holds.
void FillFromTop(const ScrollPiece& scroll, Layout& layout) {
  // This replaces the fixed size that ScrollArea gave. The pivot it set at the top stays, so the
  // content grows downwards.
  scroll.content->Anchors({kTopLeft, kTopRight});
  scroll.content->SizeDelta({});
  layout.alignment = kTop;
  layout.padding = {0, kScrollPadding};
  layout.fitHeight = true;
}

}  // namespace

TitledPiece Panel(Object& parent, Vec2 size, std::string title, const Tone& ribbon) {
  auto panel = Plate(parent, "Panel", {}, IsHard(ribbon) ? "kit/panel_hard" : "kit/panel", size).BlocksPointer();
  // Has to be read before the title is moved into the ribbon.
  bool titled = !title.empty();
  // A panel 600 wide gets a ribbon of 600 - 108 = 492, and from 628 upwards the ribbon stays at
  // 520.
  float width = std::min(size.x - 2 * kRoomForClose, kWidestPanelRibbon);
  auto banner = Ribbon(panel, "Ribbon", {0, -15}, width, std::move(title), ribbon);
  banner.Anchor(kTop)->Active(titled);
  return {panel, banner.title};
}

TitledPiece Ribbon(Object& parent, std::string name, Vec2 position, float width, std::string title, const Tone& tone) {
  std::string sprite = IsHard(tone) ? "kit/ribbon_hard" : Variant("kit/ribbon", tone, kPink);
  auto ribbon = Plate(parent, std::move(name), position, sprite, {width, kRibbonHeight});
  return {ribbon, Title(ribbon, "Title", {}, {}, std::move(title)).FontSize(52).Stretch(66, 8, 66, 36).Outline(tone)};
}

Piece<Image> Inset(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return Plate(parent, std::move(name), position, "kit/inset", size);
}

Piece<Image> Card(Object& parent, std::string name, Vec2 position, Vec2 size, const Tone& tone) {
  return Plate(parent, std::move(name), position, Variant("kit/card", tone, kCream), size);
}

Piece<Image> Pill(Object& parent, std::string name, Vec2 position, Vec2 size, Color tint) {
  return Plate(parent, std::move(name), position, "kit/pill", size).Tint(tint);
}

Piece<Image> Dim(Object& parent, std::string name, float alpha) {
  return Piece(Cover(parent, std::move(name)).Add<Image>(Color::Hex(0x0b1230).WithAlpha(alpha)));
}

SpeechPiece Speech(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text) {
  auto bubble = Plate(parent, std::move(name), position, "kit/speech", size);
  auto tail = Picture(bubble, "Tail", {}, "kit/speech_tail").Anchor(kBottom);
  // Puts the point that the sprite itself has as its pivot on the bubble's bottom edge.
  tail.Pivot(tail->Picture().Pivot());
  return {bubble, Body(bubble, "Label", {}, {}, std::move(text)).Stretch(28, 16, 28, 24), tail};
}

Piece<> Viewport(Object& parent, std::string name, Vec2 position, Vec2 size) {
  auto viewport = Group(parent, std::move(name), position, size);
  viewport.Add<ClipRect>();
  // Gives drags something to hit between the children, as a Group draws nothing itself.
  viewport.Add<HitArea>();
  return viewport;
}

ScrollPiece ScrollArea(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 contentSize) {
  auto& view = Viewport(parent, std::move(name), position, size).Add<ScrollView>();
  auto content = Group(view.Self(), "Content", {}, contentSize).Anchor(kTop).Pivot(kTop);
  view.content = content;
  view.horizontal = contentSize.x > size.x;
  // Vertical scrolling is also the fallback for content that fits both ways. ScrollList and
  // ScrollGrid rely on this, as they pass the same size twice, before there is any content.
  view.vertical = contentSize.y > size.y || !view.horizontal;
  return {Piece(view), content};
}

ScrollPiece ScrollList(Object& parent, std::string name, Vec2 position, Vec2 size, float gap) {
  auto scroll = ScrollArea(parent, std::move(name), position, size, size);
  FillFromTop(scroll, scroll.content.Add<ColumnLayout>(gap));
  return scroll;
}

ScrollPiece ScrollGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 gap) {
  auto scroll = ScrollArea(parent, std::move(name), position, size, size);
  FillFromTop(scroll, scroll.content.Add<GridLayout>(columns, gap));
  return scroll;
}

}  // namespace popcove::kit
