/*
 * Builds three pages from the kit's pieces, takes a screenshot of each and probes around its
 * controls; a separate test watches a check mark fade and the rays turn. Each builder fills the
 * root object it is given and reaches the test through a Page, which pairs it with a name and a
 * number of reachable controls. Adding or removing a control in a builder therefore means changing
 * its number in the list of pages too.
 */
#include "content/kit/kit.h"

#include "engine/draw/camera.h"
#include "engine/widgets/reachable.h"
#include "support/engine_test.h"
#include "ui/widgets/my_toggle.h"

namespace popcove {
namespace {

void BuildLevelCard(Object& root) {
  kit::Plus(kit::Counter(root, "Lives", {-215, 580}, "item/life", "24:10"));
  kit::Plus(kit::Counter(root, "Gold", {55, 580}, "item/gold", "1,250", 210));
  kit::RedDot(kit::RoundButton(root, "Settings", {295, 580}, kit::kBlue, "icon/settings"));

  auto panel = kit::Panel(root, {600, 760}, "Level 12");
  kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 160}, {480, 250});
  kit::Rays(well, "Rays", {0, 25}, 230);
  kit::Picture(well, "Goal", {0, 30}, "item/star", 150);
  kit::Heading(well, "Task", {0, -82}, {440, 50}, "Release The Birds!");
  kit::Body(panel, "Tip", {0, 0}, {480, 44}, "Start with a boost").Tint(kit::kSoftInk);
  auto boosts = kit::Row(panel, "Boosts", {0, -98}, 28);
  kit::Tappable(kit::ItemSlot(boosts, "Bomb", {}, "item/bomb", "1"));
  kit::Tappable(kit::ItemSlot(boosts, "Rainbow", {}, "item/rainbow", "12"));
  kit::Tappable(kit::ItemSlot(boosts, "Lightning", {}, "item/lightning"));
  kit::Button(panel, "Play", {0, -245}, kit::kGreen, "Play");

  kit::Speech(root, "Speech", {0, -490}, {560, 140},
              "Match <color=#d92b45>three</color> bubbles of one colour to pop them!");
}

// Puts pieces side by side in different states: a switch on and one off, a field empty and one
// filled, a bar at one percent and one at half.
void BuildControls(Object& root) {
  auto panel = kit::Panel(root, {680, 1180}, "Controls", kit::kPurple).At({0, -25});
  auto buttons = kit::Grid(panel, "Buttons", {0, 425}, 3, {6, 6});
  auto rounds = kit::Row(panel, "Rounds", {0, 290}, 4);
  for (const kit::Tone& tone : {kit::kGreen, kit::kBlue, kit::kRed, kit::kYellow, kit::kPurple, kit::kGrey}) {
    kit::Button(buttons, "Button", {}, tone, std::string(tone.name), kit::kSmallButton);
    kit::RoundButton(rounds, "Round", {}, tone, "icon/play", 90);
  }
  kit::PriceButton(panel, "Buy", {-140, 180}, kit::kGreen, "900", kit::kMediumButton);
  kit::IconButton(panel, "Video", {140, 180}, kit::kBlue, "icon/video", "Free", kit::kMediumButton);
  // Switched off, this button is not among the 19 reachable controls that the page expects.
  kit::PriceButton(panel, "Dear", {0, 70}, kit::kGreen, "12,000")->Interactable(false);
  kit::Switch(panel, "Sound", {-220, -40}, true);
  kit::Switch(panel, "Music", {-80, -40});
  kit::Checkbox(panel, "Again", {50, -40}, "Remind me", true);
  kit::TextField(panel, "Name", {0, -135}, 540, "Your name");
  auto typed = kit::TextField(panel, "Other", {0, -230}, 540, "Your name");
  typed->Text("Pip 泡泡");
  auto collected = kit::ProgressBar(panel, "Collected", {-100, -320}, {340, 36});
  collected->Value(0.6f);
  collected.label->Text("60/100");
  kit::Timer(panel, "Timer", {190, -320}, "12:04:59", 170);
  // One percent is the hard case for the fill: 1.6 of 160 units, far narrower than the bar is
  // high.
  kit::ProgressBar(panel, "Begun", {-190, -380}, {160, 36}, kit::kYellow)->Value(0.01f);
  kit::ProgressBar(panel, "Half", {0, -380}, {160, 36}, kit::kPink)->Value(0.5f);
  kit::ProgressBar(panel, "Full", {190, -380}, {160, 36}, kit::kBlue);
  kit::Title(panel, "Title", {-150, -465}, {260, 60}, "Well done!");
  kit::Number(panel, "Number", {80, -465}, {140, 50}, "1,480");
  kit::Badge(panel, "New", {220, -465}, "NEW", kit::kGreen, 90);
}

void BuildList(Object& root) {
  // The text is meant to outgrow the 460 units, so that the screenshot shows how the ribbon copes.
  kit::Ribbon(root, "Gold", {0, 560}, 460, "A title that is too long for it", kit::kYellow);
  auto panel = kit::Panel(root, {640, 1020}, "Shop", kit::kBlue).At({0, -90});
  kit::CloseButton(panel);
  kit::Tab(panel, "Packs", {-105, 385}, "Packs");
  kit::Tab(panel, "Coins", {105, 385}, "Coins");
  auto list = kit::ScrollList(panel, "List", {0, -45}, {550, 750});
  int pile = 0;
  for (const kit::Tone& tone : {kit::kCream, kit::kYellow, kit::kBlue, kit::kPink, kit::kPurple, kit::kCream}) {
    auto row = kit::Card(list.content, "Row", {}, {530, 132}, tone);
    kit::Glow(row, "Glow", {-190, 4}, 130);
    // Counting up before use makes the first row pile 1, so the six rows show the art of piles 1
    // to 6 and amounts from 500 to 3000.
    kit::Picture(row, "Pile", {-190, 4}, "item/gold_pile_" + std::to_string(++pile), 112);
    kit::Title(row, "Amount", {-35, 4}, {170, 60}, std::to_string(pile * 500)).FontSize(42);
    kit::Button(row, "Buy", {155, 0}, kit::kGreen, "$1.99", kit::kSmallButton);
  }
}

struct Page {
  const char* name;
  void (*build)(Object&);
  std::size_t controls;

  // GoogleTest finds this by its name and prints the page's name for the parameter instead of its
  // raw bytes.
  friend void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }
};

class KitTest : public EngineTest, public testing::WithParamInterface<Page> {};

// Its screenshots make up docs/images/kit.png.
TEST_P(KitTest, EveryPieceHasItsArtAndEveryControlIsEasyToHit) {
  Object& scene = Object::Create("Scene");
  scene.AddChild("Main Camera").Add<Camera>().Background(Color::Hex(0x1f6f86));
  auto& canvas = scene.AddChild("Canvas", {}, Canvas::ScreenSize()).Add<Canvas>();
  Instantiate(Template(GetParam().name, GetParam().build), &canvas.Self());
  // The page with text fields is captured while its last found field is being edited; the other
  // two pages have no field and skip this.
  if (auto fields = Object::FindAllOfType<InputField>(); !fields.empty()) fields.back()->BeginEdit();
  // More than one frame, so that work put off to the next frame can run before the screenshot.
  RunFrames(2);
  Screenshot(std::string("kit_") + GetParam().name);

  auto controls = ReachableControls();
  EXPECT_EQ(controls.size(), GetParam().controls);
  // Half the smallest touch size, less one unit to stay inside the edge, then scaled from canvas
  // units to the screen. If the smallest size were 80, the probes would lie 39 units from the
  // middle on each axis.
  float reach = (kit::kMinTouchSize / 2 - 1) * Canvas::ScaleFactor();
  for (const ReachableControl& control : controls) {
    for (Vec2 miss : {Vec2{-reach, -reach}, Vec2{reach, reach}}) {
      // Two opposite corners must lead to the same target as the middle. A hit area that is too
      // small, or a neighbour that covers a corner, makes them differ.
      EXPECT_EQ(Pointer::PressTargetAt(control.screenPoint + miss), Pointer::PressTargetAt(control.screenPoint))
          << control.path;
    }
  }
}

// A tick that fades in and out, and rays that turn slowly as the sun would: the kit's pieces carry the game's widgets.
TEST_F(EngineTest, TheCheckboxFadesItsTickAndTheRaysTurnSlowly) {
  Object& scene = Object::Create("Scene");
  scene.AddChild("Main Camera").Add<Camera>();
  auto& canvas = scene.AddChild("Canvas", {}, Canvas::ScreenSize()).Add<Canvas>();
  Object& page = *Instantiate(Template("page",
                                       [](Object& root) {
                                         kit::Checkbox(root, "Box", {}, "Remind me");
                                         kit::Rays(root, "Rays", {}, 200);
                                       }),
                              &canvas.Self());
  RunFrames(2);
  auto* toggle = page.FindChild("Box")->Get<MyToggle>();
  ASSERT_NE(toggle, nullptr);
  const Object& tick = *page.FindChild("Box/Check");
  ASSERT_NE(tick.Get<CanvasGroup>(), nullptr);
  // The box opens unticked, so its mark must be fully clear from the start.
  EXPECT_EQ(tick.Get<CanvasGroup>()->Alpha(), 0);
  toggle->IsOn(true);
  // Three frames end within the fade of 0.1 seconds, so the alpha is caught between its two ends.
  RunFrames(3);
  EXPECT_TRUE(tick.Active());
  EXPECT_GT(tick.Get<CanvasGroup>()->Alpha(), 0);
  EXPECT_LT(tick.Get<CanvasGroup>()->Alpha(), 1);

  float before = page.FindChild("Rays")->LocalRotation();
  RunSeconds(1);
  // The angle falls as the rays turn, and adding 360 before the remainder copes with a wrap: from
  // 10 to 352 it gives 10 - 352 + 360 = 18.
  EXPECT_NEAR(std::fmod(before - page.FindChild("Rays")->LocalRotation() + 360, 360.0f), 18, 0.5f);
}

// The card's 8 are two pluses, the settings and close buttons, three slots and Play. The list
// creates nine controls and expects 8: its six rows need at least 792 units in a height of 750, so
// the last one runs past the end.
INSTANTIATE_TEST_SUITE_P(, KitTest,
                         testing::Values(Page{"card", BuildLevelCard, 8}, Page{"controls", BuildControls, 19},
                                         Page{"list", BuildList, 8}));

}  // namespace
}  // namespace popcove
