/*
 * Plays a finger and a keyboard against buttons, toggles and text fields on a canvas, and compares
 * what the controls report with an exact list. Callbacks push names into that shared list, so the
 * order between different controls shows as well. Positions are in canvas units around the centre,
 * and a button is 200 by 100, which tells whether a tap lands inside. Many controls are
 * deliberately placed on top of each other to find out which one receives the touch.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/reachable.h"
#include "engine/widgets/toggle.h"
#include "widget_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

class ControlTest : public WidgetTest {
 protected:
  Button& AddButton(Object& parent, const std::string& name, Vec2 position = {}) {
    auto& button = Box(parent, name, position, {200, 100}).Add<Button>();
    // The name is copied into the callback because it must outlast this call.
    button.onClick.Add({this, [this, name] { heard.push_back(name); }});
    return button;
  }

  std::vector<std::string> heard;
};

TEST_F(ControlTest, AClickBubblesToTheNearestButtonAndSoundsFirst) {
  Button::OnAnyClick().Add({this, [this] { heard.push_back("sound"); }});
  Button& inner = AddButton(AddButton(canvas, "outer").Self(), "inner");
  // The icon lies outside both buttons' rectangles and has no button of its own, so the click can
  // only reach "inner" through the parent chain. It must stop there and not go on to "outer".
  Box(inner.Self(), "icon", {0, 200}, {50, 50});

  Tap({0, 200});
  EXPECT_THAT(heard, ElementsAre("sound", "inner"));
  EXPECT_TRUE(Pointer::IsOverUi());
  Tap({300, 300});
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FALSE(Pointer::IsOverUi());
}

// Each case presses a fresh button, disturbs it, runs a frame and lets go. The button carries the
// name of its case, so a stray click in the list tells which one failed.
TEST_F(ControlTest, APressThatIsInterruptedIsNoClick) {
  const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
      {"slid off",
       [&](Button&) {
         Move({0, 300});
       }},
      {"cancelled", [&](Button&) { Cancel(); }},
      {"destroyed", [](Button& button) { button.Self().Destroy(); }},
      {"switched off", [](Button& button) { button.Interactable(false); }},
      {"group off", [](Button& button) { button.Self().Parent()->Add<CanvasGroup>().Interactable(false); }},
      {"covered",
       [](Button& button) {
         Box(*button.Self().Parent(), "popup", {}, {500, 500});
       }},
      {"hidden a while",
       [&](Button& button) {
         button.Active(false);
         // A frame passes while it is hidden; coming back must not take up the old press.
         RunFrames();
         button.Active(true);
       }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    Object& page = canvas.AddChild("page");
    // Held as a reference because one case destroys the button, whose state is still read after
    // that.
    Ref<Button> button = AddButton(page, what);
    Press({});
    ASSERT_TRUE(button->IsPressed()) << what;
    interrupt(*button);
    RunFrames();
    Release();
    EXPECT_FALSE(button->IsPressed()) << what;
    // Puts the page away so that its leftovers, such as the popup, do not cover the next button at
    // the same place.
    page.Active(false);
  }
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ControlTest, TheSquashLosesNeitherAnEdgeTapNorAScaleSetMeanwhile) {
  Button& button = AddButton(canvas, "edge");
  // Only 2 units inside the edge. A squash to 0.9, say, would bring the edge in to 90 and leave
  // the finger outside, yet the release must still count.
  Press({98, 0});
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(button.Self().LocalScale().x, button.pressedScale);
  Release();
  EXPECT_THAT(heard, ElementsAre("edge"));

  RunFrames(2);
  // Set while the button is still springing back; the animation must give way and not write its
  // own end value over it.
  button.Self().LocalScale(2);
  RunSeconds(1);
  EXPECT_EQ(button.Self().LocalScale(), Vec2(2, 2));
}

TEST_F(ControlTest, AButtonThatIsOffTurnsGreyAndShieldsWhatIsBehind) {
  Button& button = AddButton(AddButton(canvas, "behind").Self(), "off");
  auto& face = button.Self().AddChild("face").Add<Image>();
  button.Interactable(false);
  // A button that is off takes the tap without reacting. It is not passed on to the enabled button
  // behind, so "off" is the only name heard, from the second tap.
  Tap({});
  EXPECT_TRUE(face.Greyed());
  button.Interactable(true);
  Tap({});
  EXPECT_FALSE(face.Greyed());
  EXPECT_THAT(heard, ElementsAre("off"));
}

TEST_F(ControlTest, AGroupKeepsOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto addToggle = [&](const std::string& name, Vec2 position) -> Toggle& {
    auto& toggle = Box(canvas, name, position, {90, 90}).Add<Toggle>();
    toggle.Group(&group);
    toggle.onValueChanged.Add({this, [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); }});
    return toggle;
  };
  addToggle("a", {-100, 0});
  Toggle& b = addToggle("b", {100, 0});
  Object& tick = b.Self().AddChild("tick");
  b.Looks(&tick);

  // The second tap on "b" changes nothing, since a finger cannot switch off the last toggle of the
  // group.
  for (float x : {-100, 100, 100}) Tap({x, 0});
  EXPECT_THAT(heard, ElementsAre("a on", "a off", "b on"));
  EXPECT_TRUE(tick.Active());

  // Code, unlike a tap, may leave the group with none chosen.
  b.IsOn(false);
  EXPECT_EQ(group.Chosen(), nullptr);
  EXPECT_FALSE(tick.Active());
}

TEST_F(ControlTest, AFieldTakesWholeCharactersLiterallyAndEndsBeforeTheNextClick) {
  auto& field = Box(canvas, "field", {0, 300}, {400, 80}).Add<InputField>();
  field.label = field.Self().AddChild("text").Add<Label>();
  field.characterLimit = 14;
  field.onEndEdit.Add({this, [this](const std::string& text) { heard.push_back(text); }});
  AddButton(canvas, "ok");

  // Typed before the field has been tapped, so it must go nowhere.
  Input::Post(TextInput{"unheard"});
  RunFrames();
  Tap({0, 300});
  // The tag takes 11 of the 14 characters, the line break is dropped, three of the Chinese
  // characters fit and the last two are cut off. Erasing then removes one whole character, not one
  // of its bytes.
  Input::Post(TextInput{"<color=red>\n泡泡龙龙龙"});
  Input::Post(KeyInput{Key::Erase});
  RunFrames(2);
  // The plain text still contains the tag, so the label shows what was typed and does not treat it
  // as markup.
  EXPECT_EQ(field.label->PlainText(), "<color=red>泡泡");

  Tap({});
  // The field reports its text before the click arrives, so a button's handler can rely on the
  // finished value.
  EXPECT_THAT(heard, ElementsAre("<color=red>泡泡", "ok"));
}

TEST_F(ControlTest, AFieldShowsItsPlaceholderWhileItHasNoTextEvenAsItIsEdited) {
  auto& field = Box(canvas, "field", {0, 300}, {400, 80}).Add<InputField>();
  field.label = field.Self().AddChild("text").Add<Label>();
  Object& hint = field.Self().AddChild("hint");
  field.placeholder = &hint;
  RunFrames();
  EXPECT_TRUE(hint.Active());

  Tap({0, 300});
  // Tapping into the field is not enough to hide the hint; only text does that, and erasing it
  // brings the hint back.
  EXPECT_TRUE(hint.Active());
  Input::Post(TextInput{"P"});
  RunFrames();
  EXPECT_FALSE(hint.Active());
  Input::Post(KeyInput{Key::Erase});
  RunFrames();
  EXPECT_TRUE(hint.Active());
}

TEST_F(ControlTest, OnlyWhatAFingerCanPressIsReachable) {
  AddButton(canvas, "covered", {0, 400});
  AddButton(canvas, "half covered", {0, 200}).Self().AddChild("text").Add<Label>("<color=red>Go</color>");
  // The sheet spans heights 190 to 610. It hides "covered" entirely but leaves "half covered" the
  // strip from 150 to 190, so that button's centre at 200 cannot be pressed.
  Box(canvas, "sheet", {0, 400}, {720, 420});
  AddButton(canvas, "off", {0, -200}).Interactable(false);
  AddButton(canvas, "off the screen", {600, 0});
  Object& window = canvas.AddChild("window", {0, -400}, {100, 100});
  window.Add<ClipRect>();
  // Lies at heights -600 to -500, while the window clips to -450 to -350.
  AddButton(window, "clipped", {0, -150});

  auto reachable = ReachableControls();
  ASSERT_EQ(reachable.size(), 1u);
  EXPECT_EQ(reachable[0].path, "Canvas/half covered");
  // The label comes without its colour tag.
  EXPECT_EQ(reachable[0].label, "Go");
  // Taps the very point that was reported, which proves that it avoids the sheet.
  Tap(canvas.WorldToLocal(Camera::ScreenToWorld(reachable[0].screenPoint)));
  EXPECT_THAT(heard, ElementsAre("half covered"));
}

}  // namespace
}  // namespace popcove
