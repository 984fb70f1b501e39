/*
 * Builds the pieces of the flower and tournament activities: a card, a credit and two side
 * buttons. Each function lays out its pictures and labels with the kit, adds the component that
 * runs the piece, and stores in that component's fields the parts that it works on. The layout is
 * decided here, while the behaviour stays in the components.
 */
#include "content/activities/activity_pieces.h"

#include "content/kit/kit.h"
#include "content/main_screen/side_button.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "meta/activities/activity_widgets.h"
#include "meta/activities/flower.h"

namespace popcove {
namespace {

// Shared by the glass, the sap, the tick and the milestone marks, which keeps them in one column.
constexpr float kGaugeX = 210;

// Its origin stands 32 above the height that it marks.
void BuildMilestoneMark(Object& mark) {
  mark.AnchoredPosition({kGaugeX, 0});
  kit::Heading(mark, "value", {-52, -32}, {76, 40}).FontSize(30).Aligned(Align::Right);
  kit::Group(mark, "icon", {60, -28}).Scale(0.66f);
}

}  // namespace

kit::Piece<FlowerCom> FlowerCard(Object& parent, Vec2 position, bool isShowTip) {
  auto card = kit::Inset(parent, "Flower", position, kFlowerCardSize);
  auto& flower = card.Add<FlowerCom>();
  flower.isShowTip = isShowTip;
  // Only a template is stored here; the card itself is built without any marks.
  flower.cell = Template("Milestone", BuildMilestoneMark);

  // The tip card has no title, help button or timer on its left, so its plant stands further left.
  float plantX = isShowTip ? -110 : 14;
  kit::Glow(card, "Glow", {plantX, 20}, 300, kWhite);
  flower.flowerState = kit::Group(card, "Plant", {plantX, -154}).Scale(0.88f).Add<Rig>("Rigs/EventFlower");
  kit::Picture(card, "Glass", {kGaugeX, -2}, "flower/gauge_glass");
  flower.pro = kit::Picture(card, "Sap", {kGaugeX, -2}, "flower/gauge_sap");
  flower.pro->FillMethod(Fill::FromBottom);
  flower.proTick = kit::Picture(card, "Tick", {kGaugeX, 0}, "flower/drop");
  // On a tip card, descBtn and timeTxt are not set here.
  if (isShowTip) return kit::Piece(flower);

  kit::Heading(card, "Title", {-200, 88}, {180, 110}, "Flower Show").FontSize(42);
  flower.descBtn = kit::RoundButton(card, "FlowerHelp", {-200, -18}, kit::kBlue, "icon/help", 96);
  flower.timeTxt = kit::Timer(card, "Time", {-192, -112}).Scale(1.1f).Self().GetInChildren<Label>();
  return kit::Piece(flower);
}

kit::Piece<> TournamentCredit(Object& parent, Vec2 position) {
  auto root = kit::Group(parent, "TournamentCredit", position);
  auto& credit = root.Add<BubbleColletScore>();
  credit.canvasGroup = root.Add<CanvasGroup>();
  kit::Pill(root, "Plate", {}, {170, 40}, kit::kPurple.outline);
  credit.icon = kit::Picture(root, "Icon", {-74, 0}, "BubbleCollectIcon/BLUE2", 58);
  credit.textScore = kit::Number(root, "Count", {2, 1}, {84, 38}).FontSize(28);
  kit::Picture(root, "Cup", {70, 2}, "tournament/cup", 54);
  return root;
}

kit::Piece<> TournamentButton(Object& parent, bool overStartPanel) {
  auto side = SideButton(parent, "Tournament", "tournament/cup", {}, kit::kPurple);
  auto& button = side.Add<ButtonBubbleCollect>();
  button.isStartPanelOpen = overStartPanel;
  button.btn = side;
  button.icon = kit::Picture(side, "Target", {40, -6}, "BubbleCollectIcon/BLUE", 44);
  button.textTime = side.caption;
  auto bar = kit::ProgressBar(*side.caption.Self().Parent(), "Progress", {}, {140, 36});
  button.slider = bar.Scale(0.84f);
  // The bar was added to the caption's parent after the caption, so the caption is moved behind it
  // in the order of children again.
  side.caption.Self().MoveToLast();
  // The icon wiggles for the first 0.6 seconds, turning to 9 and then to -7, and rests until the 4
  // seconds are over and the clip repeats.
  side.icon.Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {0.15f, 9}, {0.4f, -7}, {0.6f, 0}}).Lasting(4).Looping());
  return kit::Piece(side.Self());
}

kit::Piece<> FlowerButton(Object& parent) {
  auto side = SideButton(parent, "FlowerShow", "flower/drop", {}, kit::kBlue);
  auto& button = side.Add<ButtonFlower>();
  button.btn = side;
  button.textTime = side.caption;
  // Only the drop picture is switched off. Its object stays, as the plant is hung on it below.
  side.icon->Enabled(false);
  button.flower = kit::Group(side.icon, "Plant", {0, -46}).Scale(0.34f).Add<Rig>("Rigs/EventFlower");
  return kit::Piece(side.Self());
}

}  // namespace popcove
