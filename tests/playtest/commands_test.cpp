/*
 * Runs playtest commands, written as text, against small scenes made for the purpose. A SceneEntry
 * makes a scene known by name, the launch command opens it, and further commands tap, type and
 * wait as a player would. Play takes whole scripts, while driver.Run hands back an Answer whose
 * error the test can check. Some scenes note in static members what reached them, and the tests
 * and the invariant on plays read these.
 */
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "playtest/temporary_folder.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using testing::HasSubstr;
using Commands = PlayTest;

struct Kiosk : Component {
  void Update() override {
    if (Input::KeyPressed(Key::Back)) App::Quit();
    if (Input::PointerHeld()) ++framesHeld;
    if (Input::PointerReleased()) releasedAt = Camera::ScreenToWorld(Input::PointerPosition());
  }

  void OnApplicationPause(bool paused) override {
    if (!paused) return;
    // The reminder is set as the pause begins, so its time is an hour after that and not after the
    // return.
    Port<Reminders>().Initialize({});
    Port<Reminders>().Schedule({.id = 1, .title = "Come back", .deliveryTime = DateTime::Now().AddHours(1)});
  }

  void Play() {
    // Counted up within the event, so the first press sends Times 1 and the second Times 2.
    Port<ProductAnalytics>().Track("Played", {{"Times", ++plays}, {"Where", "kiosk"}});
    After(2, [] { Prefs::SetString("phase", "done"); });
  }

  // Static members outlive the scene and its object, so tests can read them without finding the
  // component. Launching does not set them back.
  static inline int plays = 0;
  static inline int framesHeld = 0;
  static inline Vec2 releasedAt;
};

void BuildKiosk(Object& scene) {
  scene.AddChild("Camera").Add<Camera>();
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  auto& kiosk = canvas.Add<Kiosk>();
  // Comes before Play and its name ends in Play, so a tap that matched loosely would take the
  // wrong button.
  kit::Button(canvas, "AutoPlay", {0, 200}, kit::kBlue, "Again");
  kit::Button(canvas, "Play", {0, 0}, kit::kGreen, "Let's go")->onClick.Add({&kiosk, &Kiosk::Play});
  // A height of 2000 puts it outside the screen, so neither a check for buttons nor a tap may find
  // it.
  kit::Button(canvas, "OffScreen", {0, 2000}, kit::kGreen, "Away");
  kit::TextField(canvas, "Name", {0, -200}, 400, "Your name");
}
const SceneEntry kKiosk("kiosk", 100, BuildKiosk);

// A developer's panel that covers the whole screen: no tap, drag or shot of the monkey's may reach it.
struct PanelKiosk : Component {
  void Press() { ++presses; }
  static inline int presses = 0;
};

void BuildPanelKiosk(Object& scene) {
  scene.AddChild("Camera").Add<Camera>();
  Object& canvas = scene.AddChild("GUIAdmin");
  canvas.Add<Canvas>();
  auto& kiosk = canvas.Add<PanelKiosk>();
  // The button is as large as the screen, so a tap at any point would raise presses.
  kit::Button(canvas, "Clear all", {}, kit::kGrey, "Clear all", Canvas::ScreenSize())
      ->onClick.Add({&kiosk, &PanelKiosk::Press});
}
const SceneEntry kPanelKiosk("panelkiosk", 101, BuildPanelKiosk);

// A screen that nothing leads on from: its one button does nothing, and the back key is ignored.
void BuildDeadEnd(Object& scene) {
  scene.AddChild("Camera").Add<Camera>();
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  kit::Button(canvas, "Nothing", {}, kit::kGrey, "Nothing");
}
const SceneEntry kDeadEnd("deadend", 102, BuildDeadEnd);

// A won level's panel that offers gold for a video: its Next button has become the video's, showing the gold, and
// the Next a player reads is the blue one below it.
struct OfferKiosk : Component {
  static inline std::string pressed;
};

void BuildOfferKiosk(Object& scene) {
  scene.AddChild("Camera").Add<Camera>();
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  auto panel = kit::Group(canvas, "Panel", {}, {620, 810});
  // Its path ends in Next but its label is +50; the button below has the label Next under another
  // path. That is what tells matching by label from matching by path.
  auto video = kit::Button(kit::Group(panel, "Beckon", {0, 100}), "Next", {}, kit::kGreen, "+50");
  video->onClick.Add([] { OfferKiosk::pressed = "video"; });
  kit::Button(panel, "BottomNext", {0, -100}, kit::kBlue, "Next")->onClick.Add([] { OfferKiosk::pressed = "next"; });
  kit::Button(canvas, "Replay", {0, -300}, kit::kBlue, "Again")->onClick.Add([] { OfferKiosk::pressed = "replay"; });
}
const SceneEntry kOfferKiosk("offerkiosk", 103, BuildOfferKiosk);

int mostPlays = 1000;
// Answers with text when the rule is broken and nullopt while it holds. The limit is a variable,
// so a test can lower it.
const playtest::InvariantEntry kFewPlays("few plays", [](playtest::Driver&) -> std::optional<std::string> {
  return Kiosk::plays > mostPlays ? std::optional("too many") : std::nullopt;
});

TEST_F(Commands, DriveAScreenAsAPlayerWould) {
  // Both taps press the same button, first by name, then by label. The event check takes the event
  // it finds, so asking for Times 2 again finds none.
  Play(R"(
    launch kiosk
    expect buttons {"path": "Canvas/Play", "label": "Let's go"}
    not expect buttons "Away"
    not tap Away
    tap Play  # and not AutoPlay
    tap Let's go
    expect-event Played {"Times": 2}
    not expect-event Played {"Times": 2}
    expect phase null
    until phase "done"
    tap Name
    type "Pip # 1"
    expect texts "Pip # 1"
  )");
  EXPECT_NEAR(Time::Now(), 2.1, 0.1);
  // Times 2 was taken by the script; Times 1 was not asked for, so it is still listed.
  EXPECT_EQ(Play("events").Dump(), R"({"ok":true,"events":[{"service":"product","name":"Played",)"
                                   R"("properties":{"Times":1,"Where":"kiosk"}}]})");

  Kiosk::framesHeld = 0;
  Play("shoot -1.5 4");
  EXPECT_EQ(Kiosk::framesHeld, 3);
  EXPECT_LT(Distance(Kiosk::releasedAt, {-1.5f, 4}), 1e-4);

  // The clock stood at 12:00:02 when the pause began: an hour on is 13:00:02, and 86400 seconds on
  // is the same time next day.
  Play(R"(
    pause 86400
    expect answer.notifications {"title": "Come back", "time": "2025-03-10 13:00:02"}
    expect clock "2025-03-11 12:00:02"
  )");
  // What a program reads is what a script checks: fields first, then the saved game.
  EXPECT_EQ(Play("get clock").Dump(), R"({"ok":true,"value":"2025-03-11 12:00:02"})");
  EXPECT_EQ(Play("get phase").Dump(), R"({"ok":true,"value":"done"})");
  Play(R"(
    back
    expect running false
  )");
  EXPECT_EQ(Play("get scene").Dump(), R"({"ok":true,"value":null})");
  EXPECT_EQ(Play("get phase").Dump(), R"({"ok":true,"value":"done"})");
}

TEST_F(Commands, TapPressesTheButtonThatReadsAsItsName) {
  Play("launch offerkiosk");
  const std::pair<const char*, const char*> cases[] = {
      {"Next", "next"},          // the label, before a path that ends with the name
      {"Beckon/Next", "video"},  // a path names the one it ends with
      {"Canvas/Panel/BottomNext", "next"},
      {"Again", "replay"},
  };
  for (auto [name, pressed] : cases) {
    // Cleared so that a tap that hits nothing cannot pass on the last case's answer.
    OfferKiosk::pressed.clear();
    Play(std::string("tap ") + name + "\nwait 0.5");
    EXPECT_EQ(OfferKiosk::pressed, pressed) << name;
  }
}

TEST_F(Commands, SayWhatIsWrong) {
  // The order matters: the first lines run before any launch, and the second launch fails because
  // the first one worked. A null error marks a line that must succeed.
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1", "has not been launched"},
      {"dance", "unknown command"},
      {"not dance", "unknown command"},
      {"set coins", "usage: set KEY JSON"},
      {"set coins 3000000000", "32-bit"},
      {"ads maybe", "usage"},
      {"launch kiosk", nullptr},
      {"launch kiosk", "already"},
      {"wait -1", "usage"},
      {"shoot 1 nan", "usage"},
      {"expect scene kiosk", "usage"},
      {"not expect scene \"kiosk\"", "should have failed"},
      {"until scene \"moon\"", R"(scene is "kiosk", expected "moon")"},
      {"while scene \"kiosk\"", "still"},
      {"expect-error anything", "no error"},
      {"screenshot /no/such/folder/shot.png", "no screenshot"},
      {"bot 1.5", "usage: bot [SKILL]"},
      {"journey 60", "usage: journey LAST SKILL"},
      {"way-out -1", "usage: way-out N..."},
  };
  for (auto [line, error] : cases) {
    playtest::Answer answer = driver.Run(line);
    EXPECT_EQ(answer.Ok(), !error) << line;
    EXPECT_THAT(answer.error.value_or(""), HasSubstr(error ? error : "")) << line;
  }
}

TEST_F(Commands, AWayOnThatNoButtonMovesStallsWithAPicture) {
  playtest::TemporaryFolder folder;
  Play("launch deadend");
  for (std::string way : {"", "impatient "}) {
    const std::string picture = folder.Path() + "/stall.png";
    const double start = Time::Now();
    playtest::Answer answer = driver.Run("reach-level " + way + picture);
    EXPECT_THAT(answer.error.value_or(""), HasSubstr("stalled: for 30 s no reachable button moved the game on")) << way;
    EXPECT_NEAR(Time::Now() - start, 30, 0.6) << way;
    // Removing answers true only if the file was there, which proves the picture was taken and
    // clears the way for the next round.
    EXPECT_TRUE(std::filesystem::remove(picture)) << way;
  }
}

TEST_F(Commands, TheMonkeyStaysInTheGameAndNoticesABrokenInvariant) {
  Play("launch kiosk\nmonkey 200\nexpect running true");
  // With the limit at the present count, the next tap on Play breaks the invariant, and the error
  // names that tap.
  mostPlays = Kiosk::plays;
  EXPECT_THAT(driver.Run("monkey 200").error.value_or(""), HasSubstr("(tap Canvas/Play): invariant \"few plays\""));
}

TEST_F(Commands, TheMonkeyLeavesTheDevelopersPanelAlone) {
  Play("launch panelkiosk\nmonkey 300");
  EXPECT_EQ(PanelKiosk::presses, 0);
}

}  // namespace
}  // namespace popcove
