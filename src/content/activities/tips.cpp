// The pictures that explain the two activities.
#include "content/activities/activity_pieces.h"
#include "content/kit/kit.h"
#include "meta/activities/flower.h"
#include "ui/guide/tutorial_panel.h"

namespace popcove {
namespace {

// Shared frame of both tips: it adds the popup to the root, wires its buttons and returns the
// panel for the caller to fill. The button is anchored to the bottom edge, so it keeps its place
// at either height, 840 or 720.
Object& TipPanel(Object& root, float height, std::string title, const kit::Tone& ribbon) {
  auto& popup = root.Add<TutorialPanel>();
  auto panel = kit::Panel(root, {640, height}, std::move(title), ribbon);
  popup.closeButton = kit::CloseButton(panel);
  popup.nextButton = kit::Button(panel, "Next", {0, 130}, kit::kGreen, "Got it").Anchor(kit::kBottom);
  return panel;
}

// Each rule is 160 high. The tournament's tip sets them 174 apart, at 240, 66 and -108, which
// leaves gaps of 14.
void AddRule(Object& panel, float y, std::string_view picture, std::string text) {
  auto well = kit::Inset(panel, "Rule", {0, y}, {540, 160});
  kit::Picture(well, "Picture", {-186, 0}, picture, 132);
  kit::Body(well, "Text", {72, 0}, {356, 140}, std::move(text)).Aligned(Align::Left);
}

void BuildTournamentTip(Object& root) {
  Object& panel = TipPanel(root, 840, "How to Play", kit::kBlue);
  AddRule(panel, 240, "BubbleCollectIcon/BLUE2", "Pop bubbles of the Cup's colour. They count when you win the level.");
  AddRule(panel, 66, "tournament/cup", "Collect enough to qualify, then climb past your rivals.");
  AddRule(panel, -108, "box/closed_gold", "The top ten win a prize box when time runs out!");
}

void BuildFlowerTip(Object& root) {
  Object& panel = TipPanel(root, 720, "Flower Show", kit::kPink);
  // Passing true asks for the card that only shows. At 0.82 its 660 by 316 become about 541 by
  // 259, which fits the panel's 640.
  FlowerCard(panel, {0, 122}, true).Scale(0.82f);
  kit::Body(panel, "Text", {0, -92}, {520, 130},
            "Every new level you win waters your flower. Grow it in time to open all the gift boxes!");
}

const TemplateEntry kTournamentTip("Prefabs/Tutorial/TutorialPanel_CollectBubbles", BuildTournamentTip);
const TemplateEntry kFlowerTip("Prefabs/Tutorial/TutorialPanel_Flower", BuildFlowerTip);

}  // namespace
}  // namespace popcove
