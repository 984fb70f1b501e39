/*
 * Builds displays of amounts, mostly a plate with a Number stretched over it, whose margins leave
 * room for an icon. Plus works on a finished Counter: it sets the text's margins anew and makes
 * the pill a button.
 */
#include "content/kit/gauges.h"

#include "content/kit/frames.h"

namespace popcove::kit {

GaugePiece Counter(Object& parent, std::string name, Vec2 position, std::string_view icon, std::string value,
                   float width) {
  auto pill = Plate(parent, std::move(name), position, "kit/counter", {width, 60});
  // The icon reaches from 30 left of the pill's edge to 50 right of it, hence the text's left
  // margin of 50.
  auto picture = Picture(pill, "Icon", {10, 1}, icon, 80).Anchor(kLeft);
  return {pill, picture, Number(pill, "Text", {}, {}, std::move(value)).FontSize(31).Stretch(50, 2, 18, 6)};
}

Piece<popcove::Button> Plus(const GaugePiece& counter) {
  Picture(counter, "Plus", {-8, 1}, "kit/plus").Anchor(kRight).BlocksPointer();
  counter.icon.BlocksPointer();
  // The right margin goes from 18 to 38 to make room for the plus, so a counter 200 wide has 112
  // left for its text instead of 132.
  counter.value.Stretch(50, 2, 38, 6);
  return Tappable(counter);
}

GaugePiece Timer(Object& parent, std::string name, Vec2 position, std::string value, float width) {
  auto pill = Pill(parent, std::move(name), position, {width, 44});
  auto clock = Picture(pill, "Icon", {12, 1}, "item/clock", 56).Anchor(kLeft);
  return {pill, clock, Number(pill, "Text", {}, {}, std::move(value)).FontSize(26).Stretch(40, 0, 12, 0)};
}

BadgePiece Badge(Object& parent, std::string name, Vec2 position, std::string text, const Tone& tone, float width) {
  auto badge =
      Plate(parent, std::move(name), position, tone.name == kGreen.name ? "kit/badge_green" : "kit/badge", {width, 44});
  return {badge, Number(badge, "Text", {}, {}, std::move(text)).FontSize(24).Outline(tone).Stretch(6, 0, 6, 3)};
}

Piece<Image> RedDot(Object& parent, std::string name) {
  return Picture(parent, std::move(name), {-18, -18}, "kit/badge", 34).Anchor(kTopRight);
}

SlotPiece ItemSlot(Object& parent, std::string name, Vec2 position, std::string_view icon, std::string count,
                   float diameter) {
  auto slot = Picture(parent, std::move(name), position, "kit/slot", diameter);
  auto picture = Picture(slot, "Icon", {0, 2}, icon, diameter * 0.66f);
  bool counted = !count.empty();
  // The cast comes before the subtraction, because an unsigned size of 0 less 1 would wrap round.
  // An empty count and "5" both give 44, and "x10" gives 70. The count is moved away just below,
  // so it is measured here.
  float badgeWidth = 44 + 13 * std::max(0, static_cast<int>(count.size()) - 1);
  auto badge = Badge(slot, "Badge", Vec2{0.34f, -0.34f} * diameter, std::move(count), kRed, badgeWidth);
  badge->Active(counted);
  return {slot, picture, badge, badge.count};
}

BarPiece ProgressBar(Object& parent, std::string name, Vec2 position, Vec2 size, const Tone& tone) {
  auto track = Plate(parent, std::move(name), position, "kit/bar_track", size);
  // The fill stretches within this group, which keeps it 4 inside the track on each side.
  auto room = Group(track, "Room").Stretch(4);
  auto fill = Plate(room, "Fill", {}, "kit/bar_fill_" + std::string(tone.name), {}).Stretch();
  auto label = Number(track, "Text", {}, {}).FontSize(size.y * 0.7f).Stretch(12, -8, 12, -8);
  return {Piece(track.Add<popcove::ProgressBar>(fill.Self())), fill, label};
}

}  // namespace popcove::kit
