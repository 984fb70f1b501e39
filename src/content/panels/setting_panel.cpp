// The settings, in their two layouts.
#include "ui/panels/setting_panel.h"

#include "content/avatar/portrait.h"
#include "content/panels/panel_parts.h"
#include "engine/anim/clip_player.h"

namespace popcove {
namespace {

constexpr Vec2 kRow{500, 108};

// The whole row is the button, in one look for each state.
void AddSwitch(Object& layout, const std::string& name, float y, std::string_view icon) {
  auto pair = kit::Group(layout, name, {0, y});
  // Both looks are built at the same spot, each with its own tap area, and neither is hidden here;
  // the choice between them is left to the code that knows the setting.
  for (bool on : {true, false}) {
    std::string state = on ? "on" : "off";
    auto row = kit::Card(pair, state, {}, kRow);
    auto disc = kit::Picture(row, "Disc", {-190, 2}, on ? "kit/round_blue" : "kit/round_grey", 80);
    kit::Picture(disc, "Icon", {0, 3}, icon, 48);
    if (!on) kit::Picture(disc, "Slash", {0, 3}, "icon/slash", 62);
    kit::Heading(row, "Text", {-20, 4}, {220, 60}, name).FontSize(40).Aligned(Align::Left);
    auto track = kit::Picture(row, "Switch", {164, 3}, "kit/switch_" + state);
    // The clip moves the knob relative to its resting place. In the "on" look it rests at 30 and
    // starts at 30 - 60 = -30, just where the "off" knob rests, so swapping the looks reads as one
    // knob sliding across.
    kit::Picture(track, "Knob", {on ? 30.0f : -30.0f, 0}, "kit/knob")
        .Add<ClipPlayer>(Clip().MoveX("", {{0, on ? -60.0f : 60.0f}, {0.15f, 0, Ease::OutQuad}}));
    kit::Tappable(row)->pressedScale = 0.98f;
  }
}

// The rows are 108 high and 118 apart, which leaves a gap of 10. Both layouts come back hidden, so
// the popup has to show one of them through gameContent or mainContent.
kit::Piece<> AddLayout(Object& panel, std::string name, float firstSwitchY) {
  auto layout = kit::Group(panel, std::move(name));
  AddSwitch(layout, "Sound", firstSwitchY, "icon/sound");
  AddSwitch(layout, "Music", firstSwitchY - 118, "icon/music");
  return layout.Hidden();
}

void BuildSettings(Object& root) {
  auto& popup = root.Add<SettingPanel>();
  // As large as the screen, so that sliding by its own width takes the panel out of sight.
  auto body = kit::Cover(root, "Image");
  auto& spring = body.Add<ClipPlayer>();
  spring.Load("Anim/Menu-new");
  spring.PlayOnEnable("Menu-new");
  auto panel = kit::Panel(body, {610, 660}, "Settings");
  popup.title = panel.title;
  popup.closeButton = kit::CloseButton(panel);

  // The switches sit at 178 and 60, so the lower one ends at 60 - 54 = 6. Resume then spans -18 to
  // -126 and Home -150 to -242, with 24 between neighbours.
  auto game = AddLayout(panel, "Game", 178);
  popup.gameContent = game;
  popup.resumeButton = kit::IconButton(game, "Resume", {0, -72}, kit::kGreen, "icon/play", "Resume", {380, 108});
  popup.homeButton = kit::IconButton(game, "Home", {0, -196}, kit::kBlue, "icon/home", "Home", {300, 92});

  // The first switch starts lower than in the game layout and reaches up to 54 + 54 = 108, which
  // leaves the top for the portrait and the name plate at 178.
  auto main = AddLayout(panel, "Main", 54);
  popup.mainContent = main;
  Portrait(main, {-194, 178}, 108)->canClick = false;
  NamePlate plate = BuildNamePlate(main, {60, 178}, 374);
  popup.userName = plate.name;
  // This callback needs an instance, so it holds the popup's address; the popup sits on the root
  // that also holds the button. The two link callbacks below are given no instance.
  plate.edit->onClick.Add({&popup, &SettingPanel::ClickEditorUserName});
  constexpr Vec2 kLink{240, 84};
  kit::Button(main, "Privacy", {-128, -196}, kit::kBlue, "Privacy", kLink)->onClick.Add(&SettingPanel::ShowPrivacy);
  kit::Button(main, "Terms", {128, -196}, kit::kBlue, "Terms", kLink)->onClick.Add(&SettingPanel::ShowTermsOfUse);
}

const TemplateEntry kSettings("Prefabs/SettingPanel", BuildSettings);

}  // namespace
}  // namespace popcove
