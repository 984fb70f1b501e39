// The free-gold popup: gold for each of the day's videos.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "meta/free_gold/free_gold_dialog.h"

namespace popcove {
namespace {

// Sets how many slots and marks are laid out; the texts take their number of videos through {0}
// instead.
constexpr int kMarks = 5;
constexpr float kMarkGap = 96;

void BuildFreeGold(Object& root) {
  auto& popup = root.Add<FreeGoldDialog>();
  auto panel = kit::Panel(root, {620, 820}, "Free Gold", kit::kYellow);
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 170}, {500, 270});
  kit::Rays(well, "Rays", {}, 260, kit::kSunlight);
  kit::Picture(well, "Gold", {0, 10}, "item/gold_pile_2", 200)
      .Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.06f, 1.4f)).Looping());
  popup.itemText = kit::Title(well, "Amount", {0, -100}, {300, 64}, "X50");
  // The numbers in braces are slots for values: {0} the videos a day, {1} the gold. The paid text
  // adds {2}, the video's place in the day, and uses it before {1}, so values must be matched by
  // number and not by order of appearance.
  popup.contentText =
      kit::Body(panel, "Tip", {0, -40}, {500, 100}, "Watch up to {0} videos a day. Today's first video pays {1} gold!")
          .FontSize(28);
  popup.paidText = "Watch up to {0} videos a day. Today's {2} video paid {1} gold!";
  auto track = kit::Group(panel, "Progress", {0, -150});
  for (int i = 0; i < kMarks; ++i) {
    // Centres the row: five marks stand at -192, -96, 0, 96 and 192. The 2.0f keeps the half for
    // an even count.
    Vec2 at{(i - (kMarks - 1) / 2.0f) * kMarkGap, 0};
    kit::Picture(track, "Slot" + std::to_string(i), at, "kit/slot", 70);
    // Hidden over its slot and stored from left to right.
    popup.progressObjs.push_back(
        kit::Picture(track, "Mark" + std::to_string(i), at, "ItemIcon/Gold", 54).Hidden().Self());
  }
  popup.adButton = kit::IconButton(panel, "Ad", {0, -290}, kit::kGreen, "icon/video", "Watch");
}

const TemplateEntry kFreeGold("Prefabs/FreeGoldDialog", BuildFreeGold);

}  // namespace
}  // namespace popcove
