// The way into a level. What is in it keeps to the top or the bottom, since help items make the panel taller.
#include "ui/panels/start_panel.h"

#include "content/activities/activity_pieces.h"
#include "content/panels/panel_parts.h"

namespace popcove {
namespace {

// Enlarges everything inside the panel. The tournament button is scaled by the inverse, 1.2 × 1 /
// 1.2 = 1, and so keeps its usual size.
constexpr float kPanelScale = 1.2f;

// Builds one entry for the "Items" row. The slot picture is 76 wide in a cell of 72, so it
// overhangs by 2 on each side and the row's gap of 6 looks like 2.
void BuildHelpItem(Object& item) {
  item.Size({72, 72});
  kit::Picture(item, "Slot", {}, "kit/slot", 76);
  kit::Picture(item, "Icon", {0, 1}, "HelpItemIcon/Bomb").Scale(0.41f);
}

// The sockets stand at x -100, 0 and 100 and are turned by 12, 0 and -12 degrees, with the middle
// one larger and 10 higher. Each gold star is a child of its socket and so takes on the tilt. The
// sockets always show; the stars stay hidden until the popup turns them on.
void AddStars(StartPanel& popup, Object& parent) {
  for (int i = 0; i < 3; ++i) {
    float side = i == 1 ? 96 : 80;
    Vec2 place{(i - 1) * 100.0f, i == 1 ? -112.0f : -122.0f};
    auto socket = kit::Picture(parent, "Socket", place, "item/star_empty", side).Rotated((1 - i) * 12.0f);
    popup.stars[i] = kit::Picture(socket, "Star", {}, "item/star", side).Hidden();
    // The values run 0.2, 0.32, 0.44, so that the stars come in from left to right.
    PopIn(*popup.stars[i], 0.2f + 0.12f * i);
  }
}

// Needs a taller panel before it is shown. The card spans 399 to 541 below the top, while at the
// height of 570 the Play button spans 410 to 502, so the two would overlap. The row of items
// starts empty, and helpItemPre is the template for its entries.
void AddHelpArea(StartPanel& popup, Object& panel) {
  auto area = kit::Card(panel, "Help", {0, -470}, {430, 142}, kit::kBlue).Anchor(kit::kTop).Hidden();
  kit::Number(area, "Caption", {0, 44}, {380, 34}, "Start with a boost!").FontSize(24).Outline(kit::kBlue);
  popup.helpRootObj = kit::Row(area, "Items", {-88, -14}, 6);
  popup.helpItemPre = Template("HelpItem", BuildHelpItem);
  popup.helpAdButton = kit::IconButton(area, "HelpAd", {114, -16}, kit::kYellow, "icon/video", "Free", {164, 68});
}

void BuildStartPanel(Object& root) {
  auto& popup = root.Add<StartPanel>();
  auto panel = LevelFrame(popup, {520, 570}, " ");
  panel.Scale(kPanelScale);
  popup.closeButton = kit::CloseButton(panel);
  popup.typeIconObj =
      kit::Picture(panel, "Hard", {30, -24}, "item/skull", 92).Anchor(kit::kTopLeft).Rotated(12).Hidden();

  auto well = kit::Inset(panel, "Well", {0, -280}, {424, 220}).Anchor(kit::kTop);
  popup.targetIcon = Showpiece(well, {84, 26}, "goal/top", 108);
  popup.targetText = kit::Heading(well, "Goal", {0, -80}, {400, 44}, "Pop the bubbles!").FontSize(31);

  // The two looks fill the same space, each with its own Pip at the same spot, so swapping the
  // groups changes her mood and the top of the panel together. This one starts visible and the
  // other hidden; exactly one should show.
  auto start = kit::Group(panel, "Start").Anchor(kit::kTop);
  AddStars(popup, start);
  Mascot(start, {-92, -330}, Mood::Waving, 0.68f);
  popup.startLook = start;

  auto restart = kit::Group(panel, "Lost").Anchor(kit::kTop).Hidden();
  popup.lifeLost = kit::Picture(restart, "Heart", {-160, -120}, "item/life_broken", 76);
  popup.verdict =
      kit::Heading(restart, "Verdict", {40, -120}, {310, 60}, "Level failed!").FontSize(44).Tint(kit::kAlertInk);
  Mascot(restart, {-92, -330}, Mood::Sad, 0.68f);
  popup.restartLook = restart;

  AddHelpArea(popup, panel);
  TournamentButton(panel, true).Anchor(kit::kTop).At({0, 108}).Scale(1 / kPanelScale);
  auto play = kit::Button(Beckoning(panel, {0, 114}).Anchor(kit::kBottom), "Play", {}, kit::kGreen, "Play", {280, 92});
  popup.startButton = play;
  popup.startButtonText = play.label;
}

const TemplateEntry kStartPanel("Prefabs/StartPanel", BuildStartPanel);

}  // namespace
}  // namespace popcove
