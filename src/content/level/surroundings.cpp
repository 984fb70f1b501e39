/*
 * Builds the backdrop of a level, its bamboo frame and the row of pots that catches falling
 * bubbles. Sizes follow from the part of the world that the camera shows, so that scenery, weather
 * and frame fill screens of different shapes. The scenery picks its picture only when it starts,
 * from the current level. The weather is prepared but handed over switched off, and each pot gets
 * its catcher, wobble and splash as it is made.
 */
#include "content/level/surroundings.h"

#include "content/kit/palette.h"
#include "content/level/board_pieces.h"
#include "content/level/draw_orders.h"
#include "core/scenes/screen_fit.h"
#include "engine/anim/clip_player.h"
#include "engine/app/screen.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/effects/ornaments.h"
#include "gameplay/effects/pot.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/open_level.h"

namespace popcove {
namespace {

// World units, like the three below. Bubbles are caught from -5.5 downwards, a little above the
// pots' mouths at -5.75.
constexpr float kBambooLength = 2.68f;
constexpr float kPotSpacing = 1.48f;
constexpr float kPotMouth = -5.75f;
constexpr float kCaughtBelow = -5.5f;
// Far beyond anything that a bubble can reach.
constexpr float kCatchReach = 50;

// The camera's size is half the height it shows, hence the doubling. With a size of 8 and a 1080
// by 1920 screen this gives 9 by 16.
Vec2 ViewSize() { return Vec2{Screen::Width() / Screen::Height(), 1} * 2 * CameraSize::ForBoard(); }

// Each chapter has its own place, seen at two hours of the day that take turns.
class ChapterScenery final : public Component {
  // How many levels pass before the hour changes.
  static constexpr int kLevelsPerHour = 10;

  void Start() override {
    int chapters = static_cast<int>(InitScript::chapterSplitLine.size());
    // Levels count from 1: 1 to 10 give hour 0, 11 to 20 hour 1, and 21 to 30 hour 0 again. The
    // current level must be set before this component starts.
    int hour = (mainscript::Instance->currentLevel - 1) / kLevelsPerHour % 2;
    // The second hour's pictures are numbered after all those of the first. With five chapters,
    // chapter 2 uses 2 and 7. The name keeps its zero before larger numbers as well, so 12 gives
    // "background_012".
    int number = InitScript::CurrentChapter() + hour * chapters;
    Get<SpriteRenderer>()->Picture("backgrounds/background_0" + std::to_string(number));
  }
};

// Enlarged about the line where its ground begins, so that the launcher stands on land on every screen.
void AddScenery(Object& parent) {
  constexpr Vec2 kSize{9.6f, 16};
  constexpr float kUsualScale = 1.04f;
  constexpr float kGroundBelowMiddle = 4;
  Vec2 view = ViewSize();
  // The smallest scale that covers the view both ways, but never less than the usual one.
  float scale = std::max({kUsualScale, view.x / kSize.x, view.y / kSize.y});
  // Enlarging pushes the ground line down, and this lifts it back, though by no more than the
  // spare height below the view, or a gap would open at the bottom. A view of 12 by 16 gives scale
  // 1.25 and a lift of 0.84; one of 9 by 20 has the same scale but nothing to spare, so the lift
  // is 0.
  float lift = std::min(kGroundBelowMiddle * (scale - kUsualScale), (kSize.y * scale - view.y) / 2);
  Object& scenery = parent.AddChild("Scenery", {0, lift});
  scenery.LocalScale(scale);
  scenery.Add<SpriteRenderer>().Layer(SortingLayer::Background);
  scenery.Add<ChapterScenery>();
}

// The petals are the pattern; leaves and motes are copies with a few changes, so an edit to the
// petals reaches them too. At 90 degrees a particle goes up: petals drift down to the left, leaves
// down to the right, and motes rise. All fade in and out, as they appear in the midst of the view.
void AddWeather(Object& parent) {
  Vec2 view = ViewSize() * kUnitsPerWorldUnit;
  Emitter petals{.pictures = {"fx/petal"},
                 .rate = 2,
                 .loops = true,
                 .life = {5, 8},
                 .box = view,
                 .direction = {215, 250},
                 .speed = {50, 100},
                 .size = {18, 30},
                 .rotation = {0, 360},
                 .spin = {-90, 90},
                 .colorOverLife = {kTransparent, kWhite, kWhite, kWhite, kTransparent}};
  Emitter leaves = petals;
  leaves.pictures = {"fx/leaf"};
  leaves.direction = {290, 325};
  Emitter motes = petals;
  motes.pictures = {"fx/spark", "fx/bubble"};
  motes.direction = {75, 105};
  motes.speed = {20, 50};

  Object& sky = parent.AddChild("Weather");
  auto& control = sky.Add<WeatherControll>();
  // They enter the control's list in this order: petals, leaves, motes.
  for (const Emitter& kind : {petals, leaves, motes}) {
    auto& particles = sky.AddChild("Kind").Add<ParticleSystem>(kind);
    particles.Layer(SortingLayer::Background);
    particles.Order(1);
    particles.Active(false);
    control.weather.emplace_back(particles.Self());
  }
}

// Along the parent's x axis, and above it.
void AddBamboo(Object& parent, float length, int order) {
  // Pieces lie on both sides of a middle one, enough to cover the length. For 16 this gives a
  // reach of 3, so seven pieces that span 18.76; a length below one piece still gets one.
  int reach = static_cast<int>(std::ceil((length / kBambooLength - 1) / 2));
  for (int i = -reach; i <= reach; ++i) {
    parent.AddChild("Bamboo", {kBambooLength * static_cast<float>(i), 0}).Add<SpriteRenderer>("board/ceiling", order);
  }
}

// Where the screen is wider than the board, poles show what a shot bounces off, and what lies beyond is shaded.
void AddSidePoles(Object& parent) {
  Vec2 view = ViewSize();
  for (float side : {-1.0f, 1.0f}) {
    Object& pole = parent.AddChild("Pole", {side * kWallFace, 0});
    // Turns the pole's own "up" away from the board on either side. Bamboo and shade therefore lie
    // outside the wall's face, and one set of positions serves both poles.
    pole.LocalRotation(-90 * side);
    AddBamboo(pole, view.y, kFrameOrder - 1);
    // Half its own depth plus 0.2 outwards, so that its inner edge is hidden beneath the bamboo.
    Object& shade = pole.AddChild("Shade", {0, view.x / 2 + 0.2f});
    auto& picture = shade.Add<SpriteRenderer>("white", kFrameOrder - 2);
    picture.Tint(kit::kNavy.WithAlpha(0.35f));
    // Divides both sides by the picture's width, which relies on the picture being square.
    shade.LocalScale(Vec2{2 * view.y, view.x} / picture.Picture().WorldSize().x);
  }
}

// Neither system plays when it is enabled; the splash waits until it is set off. The drops share
// the object that pot.splash lives on.
void AddSplash(Pot& pot) {
  Object& splash = pot.Self().AddChild("Splash");
  pot.splash = splash.Add<ParticleSystem>(Emitter{.pictures = {"fx/splash"},
                                                  .burst = 1,
                                                  .life = 0.35f,
                                                  .size = 120,
                                                  .sizeOverLife = {0.3f, 0.9f, 1, 0.9f},
                                                  .playOnEnable = false});
  pot.splash->Order(kPotOrder + 1);
  splash
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/bubble"},
                                   .burst = 6,
                                   .life = {0.35f, 0.55f},
                                   .box = {60, 0},
                                   .direction = {60, 120},
                                   .speed = {300, 520},
                                   .gravity = 1600,
                                   .size = {12, 22},
                                   .colors = {kWhite, Color::Hex(0x8fe8ff)},
                                   .playOnEnable = false})
      .Order(kPotOrder + 1);
}

// Between them the pots catch all that falls: the outer two reach far out to the sides.
void AddPots(Object& parent) {
  // The count must be odd, as the places run evenly to both sides of 0 and serve as indices once
  // kOutermost is added: -2 to 2 become 0 to 4.
  constexpr std::array kPictures{"board/pot", "board/pot_red", "board/pot_gold", "board/pot_red", "board/pot"};
  constexpr int kOutermost = kPictures.size() / 2;
  for (int place = -kOutermost; place <= kOutermost; ++place) {
    Object& object = parent.AddChild("Pot", {kPotSpacing * static_cast<float>(place), kPotMouth});
    object.Layer(kPotLayer);
    float extra = std::abs(place) == kOutermost ? kCatchReach : 0;
    auto& catcher = object.Add<BoxCollider>(Vec2{kPotSpacing + extra, kCatchReach});
    // The shift keeps an outer catcher's inner edge where it would be without the extra width. For
    // place 2 the box is 51.48 wide and centred on 27.96, so it begins at 2.22, midway between the
    // last two pots. Its top is at -5.5 for every pot.
    catcher.Offset({(place < 0 ? -extra : extra) / 2, kCaughtBelow - kPotMouth - kCatchReach / 2});
    catcher.IsTrigger(true);

    object.AddChild("Shadow", {0, -0.9f}).Add<SpriteRenderer>("board/shadow", kGroundShadowOrder);
    Object& clay = object.AddChild("Clay");
    clay.Add<SpriteRenderer>(kPictures[place + kOutermost], kPotOrder);
    auto& pot = object.Add<Pot>();
    // Played on the clay alone, so that the catcher and the shadow keep still.
    pot.wobble = clay.Add<ClipPlayer>().AddClip(
        "wobble",
        Clip().Squash("", {{0, {1, 1}}, {0.05f, {1.07f, 0.94f}}, {0.16f, {1, 1}}}).MoveY("", Swing(0, -0.06f, 0.14f)));
    AddSplash(pot);
  }
}

}  // namespace

void BuildSurroundings(Object& scene, const mainscript& board) {
  Object& root = scene.AddChild("Surroundings");
  AddScenery(root);
  AddWeather(root);
  // Hangs on the board's top border, not on the root, and so needs that border to exist already.
  AddBamboo(*board.TopBorder, ViewSize().x, kFrameOrder);
  if (creatorBall::IsWideScreen()) AddSidePoles(root);
  AddPots(root);
}

}  // namespace popcove
