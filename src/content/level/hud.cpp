/*
 * Builds the interface of a level: the bar along the top, the three stars on it, the number of
 * moves and the hint to swap. The top bars are templates, and TopCanvasFor picks one by the goal,
 * while BuildMovesDisplay adds to a canvas that exists already. Both bars start from BuildTopBar
 * and BuildBar and then add their own figures. PinToBoard ties interface objects to places on the
 * board. What is shown during play follows from conditions that ShownWhile asks anew in its
 * updates.
 */
#include "content/level/hud.h"

#include "content/kit/kit.h"
#include "content/level/board_pieces.h"
#include "core/media/sound_base.h"
#include "core/scenes/screen_fit.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/particles/particle_system.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/effects/ornaments.h"
#include "gameplay/grid/square.h"
#include "gameplay/hud/counter.h"
#include "gameplay/hud/score_bar.h"
#include "gameplay/hud/target_icon.h"

namespace popcove {
namespace {

// Shared by the empty mark, the earned star and the flying one, so that the flyer at scale 1 is
// just as large as the star it turns into.
constexpr float kStarSize = 52;
constexpr Color kPaleBlue = Color::Hex(0xbfe2ff);

// Fades its object in while a condition holds, and out otherwise.
class ShownWhile final : public Component {
 public:
  explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

 private:
  // Counted in updates, not seconds: a full fade takes about 17 of them, or 0.28 seconds at 60
  // frames a second.
  static constexpr float kFadePerFrame = 0.06f;

  // Adds the group that Update relies on, and starts it invisible so that nothing flashes up
  // before the first update.
  void OnCreate() override { Self().Add<CanvasGroup>().Alpha(0); }
  void Update() override {
    CanvasGroup& group = *Get<CanvasGroup>();
    group.Alpha(group.Alpha() + (condition_() ? kFadePerFrame : -kFadePerFrame));
  }

  // Called in every update, so it should be cheap, and whatever it captures must live as long as
  // this component.
  std::function<bool()> condition_;
};

// Returns the player for a Counter to use as its bump. The object need not be the number itself:
// the goal's count bumps its icon, and the moves left bump the whole face.
ClipPlayer& AddBump(Object& object, float scale) {
  return object.Add<ClipPlayer>().AddClip("bump", Clip().Scale("", {{0, 1}, {0.06f, scale}, {0.22f, 1}}));
}

void Pause() {
  // Pausing is possible from Playing alone, so a tap on the button in any other state, such as
  // after a win, changes nothing.
  if (GameEvent::GameStatus() == GameState::Playing) GameEvent::GameStatus(GameState::Pause);
}

// What every goal's bar has.
Object& BuildTopBar(Object& root, Vec2 scorePosition) {
  root.Stretch();
  auto bar = kit::Group(root, "TopBar").Anchor(kit::kTop);
  kit::Plate(bar, "Plate", {0, -60}, "kit/top_bar", {724, 132});
  kit::Number(bar, "Level", {-256, -21}, {170, 32}).FontSize(23).Tint(kPaleBlue).Add<Counter>();
  auto score = kit::Number(bar, "Score", scorePosition, {180, 50}).FontSize(38);
  score.Add<Counter>().bump = AddBump(score, 1.12f);
  kit::RoundButton(bar, "Pause", {298, -54}, kit::kBlue, "icon/pause", 84)->onClick.Add(Pause);
  return bar;
}

Object& BuildBar(Object& root, Vec2 leftEnd, Vec2 size, const kit::Tone& tone) {
  // The pivot is at the left, so `leftEnd` stays put whatever the width. The score bar starts at
  // -138 and is 340 wide, so it ends at 202.
  auto bar = kit::ProgressBar(root, "ProgressBar", leftEnd, size, tone).Anchor(kit::kTop).Pivot(kit::kLeft);
  bar.Add<ProgressBarScript>();
  return bar;
}

// The star's journey in three states, whose scales join up: it pops up to 2.6, shrinks from 2.6 to
// 1 with a full turn, and then bumps from 1 to 1.6 and back. Change kLarge and both sides of the
// first join follow. The sparks are in world space, so they stay behind as a trail.
void AddFlyingStar(StarContorl& star) {
  constexpr float kLarge = 2.6f;
  auto flyer = kit::Group(star.Self(), "Flyer").Hidden();
  kit::Rays(flyer, "Rays", {}, 280, kit::kSunlight);
  flyer.Add<ParticleSystem>(Emitter{.pictures = {"fx/spark"},
                                    .burst = 8,
                                    .rate = 36,
                                    .duration = 1.6f,
                                    .life = 0.45f,
                                    .radius = {5, 30},
                                    .speed = {40, 170},
                                    .size = {20, 40},
                                    .sizeOverLife = {1, 0},
                                    .colors = {kWhite, kit::kSunlight},
                                    .worldSpace = true});
  kit::Picture(flyer, "Star", {}, "item/star", kStarSize);
  star.starEffObj = flyer;
  star.starAnimator =
      flyer.Add<Animator>()
          .State("target-star_01", Clip()
                                       .Scale("Star", {{0, 0}, {0.4f, kLarge, Ease::OutBack}})
                                       .Rotate("Star", {{0, 120}, {0.5f, 0, Ease::OutBack}})
                                       .Scale("Rays", {{0, 0}, {0.4f, 1}, {0.7f, 1}, {0.92f, 0}}))
          .State("target-star_02", Clip()
                                       .Scale("Star", {{0, kLarge}, {0.67f, 1}})
                                       .Rotate("Star", {{0, 0}, {0.67f, -360}})
                                       .Scale("Rays", {{0, 0}}))
          .State("target-star_03", Clip()
                                       .Scale("Star", {{0, 1}, {0.12f, 1.6f}, {0.45f, 1, Ease::OutBack}})
                                       .Scale("Rays", Swing(0, 0.5f, 0.5f)));
  // Just after the third state begins, so that the sound goes with the star's final bump.
  star.starAnimator->AddEvent("target-star_03", 0.02f, [] { SoundBase::Play(&SoundBase::getStar); });
}

// The nesting is a group on the bar, the empty star in it, the earned star in that, and the flyer
// inside the earned star. The two points of the flight hang on the root instead, and so do not
// depend on the bar.
void AddStarMark(Object& root, Object& bar, int number) {
  std::string name = "Star" + std::to_string(number);
  auto socket = kit::Picture(kit::Group(bar, name, {0, 2}), "Image", {}, "item/star_empty", kStarSize);
  auto earned = kit::Picture(socket, name, {}, "item/star", kStarSize).Hidden();
  // The object is hidden and its picture is switched off as well. The flyer is a child, so the
  // object must be active during the flight, and the picture can stay off meanwhile.
  earned->Enabled(false);
  auto& star = earned.Add<StarContorl>();
  star.starImage = earned;
  // In the open sky below the bubbles, and side by side in case they come together.
  float side = static_cast<float>(number - 2);
  // `side` is -1, 0 or 1. Star 1 gets its Start at x -190 and its Curve at -340, star 3 at 190 and
  // -100.
  star.p1 = kit::Group(root, name + "Start", {side * 190, -170});
  star.p2 = kit::Group(root, name + "Curve", {side * 120 - 220, 220});
  AddFlyingStar(star);
}

void BuildScoreCanvas(Object& root) {
  Object& top = BuildTopBar(root, {32, -30});
  auto goal = kit::Plate(top, "Goal", {-240, -69}, "kit/counter", {156, 56});
  auto icon = kit::Picture(kit::Group(goal, "Holder", {-68, 2}).Scale(0.86f), "Target_Icon", {}, "goal/top");
  // In the same order as the grid builders in BuildBoard.
  icon.Add<TargetIcon>().targets = {"goal/top", "goal/round", "goal/pets", "goal/boss", "goal/climb"};
  kit::Number(goal, "Target", {16, 2}, {96, 44}).FontSize(32).Add<Counter>().bump = AddBump(icon, 1.25f);

  Object& bar = BuildBar(root, {-138, -78}, {340, 30}, kit::kGreen);
  for (int number = 1; number <= 3; ++number) AddStarMark(root, bar, number);
}

void BuildBossCanvas(Object& root) {
  BuildTopBar(root, {-256, -66});
  Object& bar = BuildBar(root, {-100, -56}, {336, 42}, kit::kPink);
  // The name is part of the path by which the portrait is found, so keep it and keep it directly
  // under the bar.
  auto portrait = kit::Picture(bar, "ImageBoss", {-14, 2}, "goal/boss", 92).Anchor(kit::kLeft);
  kit::Number(bar, "Target", {10, 1}, {220, 44}).FontSize(28).Add<Counter>().bump = AddBump(portrait, 1.25f);
}

void BuildNoCubsMessage(Object& root) {
  root.Add<Canvas>();
  // Ten units narrower than the screen, which leaves five free at each side.
  auto box = kit::Pill(root, "Box", {}, {Canvas::ScreenSize().x - 10, 48});
  kit::Number(box, "Text", {}, {}, "Please add some cubs to the level!").FontSize(24).Stretch();
}

const TemplateEntry kScoreCanvas("Level/TopCanvas", BuildScoreCanvas);
const TemplateEntry kBossCanvas("Level/TopCanvasBoss", BuildBossCanvas);
const TemplateEntry kNoCubsMessage("Level/NoCubsMessage", BuildNoCubsMessage);

// One full turn at an even speed ends at the angle where it began, so the loop shows no jump.
const RigEntry kSwapHint("Rigs/SwapHint",
                         RigDesign()
                             .Part("arrows", "aim/swap", {.scale = {0.9f, 0.9f}})
                             .Animation("animation",
                                        Clip().Rotate("arrows", {{0, 0}, {4, -360, Ease::Linear}}).Looping()));

}  // namespace

kit::Piece<> PinToBoard(Object& parent, std::string name, Vec2 worldPosition) {
  // Canvas units per world unit, from the height the camera shows. With a screen 1280 high and a
  // camera size of 8, it is 80, and a point at world height -2 lands at -160. No offset is added,
  // so the parent's centre must stand for the world's origin.
  float unitsPerWorldUnit = Canvas::ScreenSize().y / (2 * CameraSize::ForBoard());
  return kit::Group(parent, std::move(name), worldPosition * unitsPerWorldUnit)
      .Scale(unitsPerWorldUnit / kUnitsPerWorldUnit);
}

Template TopCanvasFor(TargetType goal) {
  return Template(goal == TargetType::Boss ? "Level/TopCanvasBoss" : "Level/TopCanvas");
}

// Call it once the launcher's `machine` is set: the condition below copies that reference here and
// not when it is asked.
void BuildMovesDisplay(Object& canvasMoves, const ShotControll3D& launcher) {
  auto face = PinToBoard(canvasMoves, "LauncherFace", kLauncherPosition - Vec2{0, 0.99f});
  // The number must not hang in the air before the launcher has arrived to carry it.
  face.Add<ShownWhile>([machine = launcher.machine] { return machine->IsRunning(); });
  auto moves = kit::Number(face, "Moves", {}, {78, 56}).FontSize(42).Outline(kit::kInk);
  moves.Add<Counter>().bump = AddBump(face, 1.2f);
  // The alert sounds each time this starts, so it ends with a long rest.
  moves.Add<ClipPlayer>().AddClip("alarm", Clip().Scale("", Swing(1, 1.35f, 0.8f, 2)).Lasting(4));

  auto hint = PinToBoard(canvasMoves, "SwapHint", kSecondSlotPosition);
  hint.Add<Rig>("Rigs/SwapHint").Alpha(0);
  hint.Add<TransformTipsControll>();
  // Looks up the board when asked, not now. The board must therefore exist by the first update,
  // though not yet when this is built.
  hint.Add<ShownWhile>([] { return mainscript::Instance->boxSecond->Busy() && !GameEvent::HasWon(); });
}

}  // namespace popcove
