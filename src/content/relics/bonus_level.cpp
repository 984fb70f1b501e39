// The ways into a relic's bonus level: starting it, and shortening the wait for it.
#include "content/panels/panel_parts.h"
#include "content/relics/relic_look.h"
#include "homeland/relics/bonus_start_panel.h"
#include "homeland/relics/speed_up_popup.h"

namespace popcove::relic_look {
namespace {

// Shares its name with the builder of the ordinary start panel; the unnamed namespaces keep the
// two apart. The popup only gets the two buttons, since the boss, the goal and the prizes are
// fixed here.
void BuildStartPanel(Object& root) {
  auto& popup = root.Add<StartPanelRewardLevel>();
  auto panel = kit::Panel(root, {620, 840}, "Bonus Level", kit::kPurple);
  popup.closeButton = kit::CloseButton(panel);

  auto well = kit::Inset(panel, "Well", {0, 160}, {500, 320});
  Showpiece(well, {0, 30}, "BossIcon/crab_1", 200);
  kit::Heading(well, "Goal", {0, -118}, {460, 50}, "Beat the Crab King!");

  kit::Body(panel, "Prizes", {0, -38}, {460, 40}, "He is guarding").Tint(kit::kSoftInk);
  kit::ItemSlot(panel, "Gold", {-76, -128}, "item/gold_pile_3");
  kit::ItemSlot(panel, "Photo", {76, -128}, "item/photo");
  popup.startButton = kit::Button(Beckoning(panel, {0, -278}), "Start", {}, kit::kGreen, "Play");
}

// Each way to shorten the wait hands over both its button and its label, so the popup can change
// the price, the time or the count without rebuilding the button.
void BuildSpeedUp(Object& root) {
  constexpr Vec2 kOption{400, 92};
  auto& popup = root.Add<PopAncientSpeedUp>();
  auto panel = kit::Panel(root, {620, 860}, "Speed Up", kit::kBlue);
  popup.closeBtn = kit::CloseButton(panel);

  auto well = kit::Inset(panel, "Well", {0, 172}, {500, 320});
  Showpiece(well, {0, 60}, "item/clock", 140);
  kit::Body(well, "Tip", {0, -50}, {460, 40}, "The bonus level opens in");
  // Made without text; the popup fills in the remaining time through timeTxt.
  popup.timeTxt = kit::Title(well, "Time", {0, -108}, {400, 70}).FontSize(56);

  // The column places the buttons, so they pass no position of their own. Three of 92 with two
  // gaps of 14 take 304. Centred on -172 they span -20 to -324, below the well, which ends at 12.
  // A fourth would need 106 more and run past the panel's bottom edge at -430.
  auto options = kit::Column(panel, "Options", {0, -172}, 14);
  auto gold = kit::PriceButton(options, "Gold", {}, kit::kGreen, "0", kOption);
  popup.goldBtn = gold;
  popup.goldTxt = gold.label;
  auto video = kit::IconButton(options, "Video", {}, kit::kBlue, "icon/video", "-1 h", kOption);
  popup.adBtn = video;
  popup.adTxt = video.label;
  auto piece = kit::IconButton(options, "Piece", {}, kit::kPurple, "item/chip", "0/1 start", kOption);
  popup.chipBtn = piece;
  popup.chipTxt = piece.label;
}

const TemplateEntry kStartPanel("Prefabs/StartPanelRewardLevel", BuildStartPanel);
const TemplateEntry kSpeedUp("Prefabs/PopAncientSpeedUp", BuildSpeedUp);

}  // namespace
}  // namespace popcove::relic_look
