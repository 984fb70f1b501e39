// What is laid over an island. The main screen's gold counter has the upper right corner.
#include "content/kit/kit.h"
#include "content/main_screen/side_button.h"
#include "content/panels/panel_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/template.h"
#include "homeland/island/island_panel.h"

namespace popcove {
namespace {

void BuildSignboard(Object& root, IslandPanel& panel) {
  // The card spans -340 to -20, which leaves the right half to the gold counter.
  auto board = kit::Card(root, "Sign", {-180, -66}, {320, 100}).Anchor(kit::kTop);
  kit::Picture(board, "Icon", {-106, 4}, "tab/island", 84);
  panel.islandTxt = kit::Heading(board, "Island", {42, 18}, {200, 46});
  panel.modeTxt = kit::Body(board, "Mode", {42, -18}, {200, 32}).FontSize(24).Tint(kit::kSoftInk);

  // Answers the number inside the pill, not the pill, since that is what the panel has to write
  // to.
  auto count = [&root](const char* name, float x, const char* icon) {
    auto pill = kit::Pill(root, name, {x, -146}, {168, 46}).Anchor(kit::kTop);
    kit::Picture(pill, "Icon", {-66, 0}, icon, 52);
    return kit::Number(pill, "Text", {20, 1}, {116, 36}).FontSize(24);
  };
  panel.coinTxt = count("Coin", -252, "item/gold");
  panel.shieldTxt = count("Shield", 252, "item/shield");
}

void BuildOwnInfo(Object& root, IslandPanel& panel) {
  constexpr float kAboveTheBar = 204;
  // Covers the whole panel, so that the buttons inside can anchor to its bottom edge. Hiding this
  // one node hides the mascot and both buttons.
  Object& info = *kit::Cover(root, "selfInfo").Hidden();
  panel.selfInfo = info;
  Mascot(info, {-236, -214}, Mood::Waving, 0.6f);

  auto slot = SideButton(info, "slotBtn", "item/spin", "Spin", kit::kPurple);
  slot.Anchor(kit::kBottom).At({-284, kAboveTheBar});
  // The wiggle is over after half a second; the length of 3 leaves the icon still for the other
  // two and a half before it loops.
  slot.icon.Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {0.15f, 10}, {0.35f, -10}, {0.5f, 0}}).Lasting(3).Looping());
  auto log = SideButton(info, "logBtn", "island/log", "Log");
  log.Anchor(kit::kBottom).At({-152, kAboveTheBar});
  panel.unreadMark = log.redDot;
}

void BuildRaidInfo(Object& root, IslandPanel& panel) {
  auto card = kit::Card(root, "neighborInfo", {0, 116}, {660, 170}).Anchor(kit::kBottom).Hidden();
  panel.neighborInfo = card;
  panel.neighborName = kit::Heading(card, "Name", {-90, 36}, {230, 50}).Aligned(Align::Left);
  kit::Pill(card, "Well", {172, 34}, {270, 56});
  panel.attackCoinGotTxt = kit::Number(card, "coingot", {172, 35}, {246, 44}).Tint(kit::kSunlight);

  // The group takes its name from the mode, so renaming a mode renames its node as well. Both
  // hints lie on the same spot of the card and start hidden; they are readable only one at a time.
  auto hint = [&card](IslandMode mode, const char* icon, const char* text) {
    auto group = kit::Group(card, NameOf(mode)).Hidden();
    kit::Picture(group, "Icon", {-264, 4}, icon, 104);
    kit::Body(group, "Hint", {50, -30}, {510, 50}, text).Aligned(Align::Left);
  };
  hint(IslandMode::Attack, "island/target", "Tap a building to attack it!");
  hint(IslandMode::Steal, "island/shovel", "Dig up three of the four marks!");
}

void BuildIslandPanel(Object& root) {
  root.Stretch();
  auto& panel = root.Add<IslandPanel>();
  // The first child, so that the sign, the counters and the cards added below lie over the island.
  // The panel component is added earlier still, because the three helpers fill in its fields.
  panel.islandContent = kit::Group(root, "islandContent");
  BuildSignboard(root, panel);
  BuildOwnInfo(root, panel);
  BuildRaidInfo(root, panel);
}

const TemplateEntry kIslandPanel("Prefabs/IslandPanel", BuildIslandPanel);

}  // namespace
}  // namespace popcove
