/*
 * Builds the small widgets that show the player: a framed head, the portrait around it, a name
 * plate and a tick. Portrait wires its parts into a HeadInfo, while the other builders hand back
 * pieces for their caller to use.
 */
#include "content/avatar/portrait.h"

#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"

namespace popcove {

kit::Piece<Image> FramedHead(Object& holder) {
  // The holder must already have its size, since both pictures are measured from it: at 124 the
  // head is about 102 across and sits about 2 above the middle. The frame is added second, so it
  // lies over the head's edge.
  const float diameter = holder.Size().x;
  auto head = kit::Picture(holder, "icon", {0, diameter / 64}, "ItemIcon/Head401", diameter * 0.82f);
  kit::Picture(holder, "Frame", {}, "avatar/frame", diameter);
  return head;
}

kit::Piece<HeadInfo> Portrait(Object& parent, Vec2 position, float diameter) {
  auto root = kit::Group(parent, "HeadInfo", position, {diameter, diameter});
  auto& info = root.Add<HeadInfo>();
  info.head = FramedHead(root);
  info.red = kit::RedDot(root);
  info.btn = kit::Tappable(root);
  return kit::Piece(info);
}

NamePlate BuildNamePlate(Object& parent, Vec2 position, float width) {
  auto well = kit::Inset(parent, "EditName", position, {width, 80});
  auto name = kit::Heading(well, "Name", {}, {}).FontSize(38).Stretch(22, 8, 84, 8);
  auto pencil = kit::Picture(well, "Pencil", {-42, -1}, "kit/round_blue", 72).Anchor(kit::kRight);
  kit::Picture(pencil, "Icon", {0, 3}, "icon/edit", 42);
  auto edit = kit::Tappable(well);
  edit->pressedScale = 0.97f;
  return {name, edit};
}

kit::Piece<Image> InUseMark(Object& choice, Vec2 fromCorner) {
  auto mark = kit::Picture(choice, "select", fromCorner, "kit/round_green", 56).Anchor(kit::kBottomRight);
  kit::Picture(mark, "Tick", {0, 2}, "icon/tick", 34);
  mark.Add<ClipPlayer>(Clip().Scale("", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}));
  return mark;
}

}  // namespace popcove
