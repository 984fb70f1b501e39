// One relic up close, as a jigsaw in a golden frame.
#include <fmt/core.h>

#include "content/relics/relic_look.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/clip_player.h"
#include "homeland/relics/chip_detail.h"

namespace popcove::relic_look {
namespace {

// The board, the jigsaw's cells and the clipping glass all go by this size.
constexpr float kPictureSide = 480;
// The middle of the picture within the panel. Things placed directly in the panel add kDoor to it,
// which puts the door at {0, -12}; things inside the picture use kDoor alone.
constexpr Vec2 kPicture{0, 95};
// In the picture.
constexpr Vec2 kDoor{0, -107};
constexpr float kDoorScale = 1.12f;

// Piece ids run in reading order from the relic's id times 100, plus 1.
void BuildJigsaw(Object& root, int relic, int columns, int rows) {
  auto& jigsaw = root.Add<AncientChips>();
  const std::string whole = fmt::format("relic/picture_{}", relic);
  kit::Plate(root, "Board", {}, "white", {kPictureSide, kPictureSide}).Tint(Color::Hex(0x8a5a30));
  // A faint grey print of the whole picture under the pieces, which shows through wherever one is
  // still hidden.
  kit::Picture(root, "Sketch", {}, whole).Tint(Color::Hex(0xffd9a0).WithAlpha(0.3f))->Greyed(true);
  // Chosen by the number of pieces alone, so 3 by 2 and 2 by 3 would both take relic/cuts_6.
  kit::Picture(root, "Cuts", {}, fmt::format("relic/cuts_{}", columns * rows));

  const Vec2 cell{kPictureSide / columns, kPictureSide / rows};
  for (int i = 0; i < columns * rows; ++i) {
    const std::string id = std::to_string(relic * 100 + 1 + i);
    const int column = i % columns;
    const int row = i / columns;
    // Centres the grid on the picture, with y pointing up. For relic 2, cut 3 by 2, i = 4 has id
    // 205, column 1 and row 1; the cell is 160 by 240, so the place is {0, -120}. Dividing by 2.0f
    // keeps the half that integer division would drop.
    const Vec2 place = cell * Vec2{column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row};
    auto piece = kit::Picture(root, id, place, "AncientPhoto/" + id).Hidden();
    kit::Badge(piece, "numbg", {}).count.Named("num");
    // Kept in the order of their ids, so the index of a piece is its id less the relic's id times
    // 100, less 1.
    jigsaw.chips.push_back(piece);
  }

  // Added last, so it covers the pieces when shown. It is not hidden here; the jigsaw controls it
  // through finishImg.
  auto finished = kit::Picture(root, "Finished", {}, whole);
  Portal(finished, "door", kDoor).Scale(kDoorScale);
  Twinkle(finished, {}, {420, 420}, 3);
  jigsaw.finishImg = finished;
}

// Captures by value, since the builder runs long after these parameters are gone.
TemplateEntry Jigsaw(int relic, int columns, int rows) {
  return {fmt::format("Prefabs/AncientChips{}", relic), [=](Object& root) { BuildJigsaw(root, relic, columns, rows); }};
}

const TemplateEntry kJigsaws[]{Jigsaw(1, 2, 2), Jigsaw(2, 3, 2), Jigsaw(3, 3, 2), Jigsaw(4, 3, 3), Jigsaw(5, 3, 3)};

void BuildFlyingStar(Object& root) {
  kit::Glow(root, "Glow", {}, 190);
  // One full turn at an even pace ends where it began, so the loop shows no seam.
  kit::Picture(root, "Star", {}, "item/star", 96)
      .Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {1, -360, Ease::Linear}}).Looping());
  Twinkle(root, {}, {120, 120}, 24);
}

void BuildDetail(Object& root) {
  auto& popup = root.Add<AncientChipDetail>();
  auto panel = kit::Panel(root, {650, 920}, " ", kit::kYellow);
  popup.nameTxt = panel.title;
  popup.closeBtn = kit::CloseButton(panel);

  // Empty when built, and added before the glass and the frame so that whatever is put in it lies
  // beneath both.
  popup.content = kit::Group(panel, "Content", kPicture);
  auto glass = kit::Group(panel, "Glass", kPicture, {kPictureSide, kPictureSide});
  // Cuts the lock's animation off at the edge of the picture, so that it can't spill over the
  // frame.
  glass.Add<ClipRect>();
  popup.lockAnim = StarLock(glass, "Lock", kDoor);
  kit::Picture(panel, "Frame", kPicture, "relic/frame");
  // A child of the panel rather than of the glass, so the confetti can fly beyond the picture.
  popup.lockDesEff = Confetti(panel, kPicture + kDoor, 0.4f).Hidden();
  popup.seeTg = kit::Checkbox(panel, "See", {-230, -320});

  // The bar covers this until the relic is unlocked, and takes its icons with it then.
  constexpr Vec2 kBar{0, -214};
  kit::Body(panel, "Hint", kBar, {380, 44}, "Win gold and photos!");
  auto bar = kit::ProgressBar(panel, "Progress", kBar, {420, 48}, kit::kYellow);
  popup.pro = bar;
  popup.proNum = bar.label;
  // Shares the bar's left end with the star, and neither is hidden here, so the popup has to
  // choose between them.
  popup.chipIcon = kit::Picture(bar, "Piece", {-210, 2}, "item/chip", 78);
  popup.starIcon = kit::Picture(bar, "Star", {-210, 4}, "item/star", 78);
  popup.lockIcon = kit::Picture(bar, "Lock", {210, 4}, "relic/lock", 80);

  auto action = kit::Button(panel, "Charge", {0, -320}, kit::kGreen, " ", {360, 104});
  popup.chargeBtn = action;
  popup.chargeTxt = action.label;

  popup.starFly = Template("StarFly", BuildFlyingStar);
  // Empty groups that only mark places for the flying star: one just outside the panel's left edge
  // near the top, the other on the door.
  popup.starPos1 = kit::Group(panel, "StarPos1", {-330, 420});
  popup.starPos2 = kit::Group(panel, "StarPos2", kPicture + kDoor);
}

const TemplateEntry kDetail("Prefabs/AncientChipDetail", BuildDetail);

}  // namespace
}  // namespace popcove::relic_look
