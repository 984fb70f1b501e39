/*
 * Puts together a side button from a round plate with its picture, a caption and a red dot, and
 * returns the tappable root with handles to the parts that change later.
 */
#include "content/main_screen/side_button.h"

#include "content/kit/kit.h"

namespace popcove {

SideButtonPiece SideButton(Object& column, std::string name, std::string_view icon, std::string caption,
                           const kit::Tone& tone) {
  auto root = kit::Group(column, std::move(name), {}, kSideButtonSize);
  auto plate = kit::Picture(root, "Plate", {0, 8}, "kit/round_" + std::string(tone.name), 114);
  auto picture = kit::Picture(plate, "ImageAnimator", {0, 8}, icon, 92);
  auto rim = kit::Pill(root, "Caption", {0, -46}, {122, 36}, kWhite);
  // Six units smaller each way than the rim, which leaves a white edge of three.
  auto well = kit::Pill(rim, "Well", {}, {116, 30}, tone.outline);
  rim->BorderScale(0.75f);
  well->BorderScale(0.62f);
  auto text = kit::Number(rim, "Text", {0, 1}, {104, 32}, std::move(caption)).FontSize(22).Outline(tone);
  return {kit::Tappable(root), picture, text, kit::RedDot(root).At({-22, -20}).Hidden()};
}

}  // namespace popcove
