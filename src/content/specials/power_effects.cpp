// What the powers look like as they go off.
#include "content/specials/effect_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/board/board.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"

namespace popcove {
namespace {

using namespace fx;

// The board removes it after half a second.
const TemplateEntry kBlast("Particles/FireExplosion", OneOff({{.pictures = {"fx/puff"},
                                                               .burst = 9,
                                                               .life = 0.48f,
                                                               .radius = 50,
                                                               .speed = {220, 380},
                                                               .drag = 4,
                                                               .size = {70, 110},
                                                               .sizeOverLife = {0.5f, 1, 1.1f},
                                                               .colors = {Color::Hex(0xffe2b8), kFire}},
                                                              {.pictures = {"fx/explosion"},
                                                               .burst = 1,
                                                               .life = 0.42f,
                                                               .size = 290,
                                                               .sizeOverLife = {0.3f, 0.95f, 1, 1.05f},
                                                               .rotation = {0, 360}},
                                                              Ring(kGold, 420),
                                                              Sparks({kGold, kFire, kWhite}, 18, 900)}));

// Seconds that the row sweep lasts, for the waves and the lightning alike. The lightning's flicker
// keys are fixed and run up to 0.32, so this must stay above that or its last key comes too early.
constexpr float kSweepTime = 0.55f;

// Two crests run out along the row, throwing spray.
void AddWaves(Object& root) {
  // How far a crest travels from the centre, in the lane's own units. Over 0.55 seconds that is a
  // steady 13.8 units a second.
  constexpr float kRun = 7.6f;
  for (float side : {-1, 1}) {
    Object& lane = root.AddChild("Lane");
    // A scale of -1 mirrors the whole lane, so the same clip, which moves the crest towards
    // positive x, sends one crest to 7.6 and the other to -7.6.
    lane.LocalScale({side, 1});
    Object& crest = lane.AddChild("Crest");
    crest.Add<SpriteRenderer>("fx/wave").Layer(SortingLayer::Foreground);
    // World space leaves each droplet where it was thrown instead of dragging it along with the
    // crest. At 90 a second for 0.55 seconds, each crest throws about 50.
    Emit(crest, {.pictures = {"fx/droplet", "fx/bubble"},
                 .rate = 90,
                 .duration = kSweepTime,
                 .life = {0.3f, 0.5f},
                 .box = {60, 50},
                 .direction = {50, 130},
                 .speed = {100, 300},
                 .gravity = 1100,
                 .size = {14, 28},
                 .colors = {kSea, kWhite},
                 .worldSpace = true});
    // The clip sits on the lane and finds the crest by its child name, so the two must match. The
    // crest fades over the last tenth of a second, from 0.45 to 0.55, while still moving.
    lane.Add<ClipPlayer>(Clip()
                             .MoveX("Crest", {{0, 0}, {kSweepTime, kRun, Ease::Linear}})
                             .Alpha("Crest", {{kSweepTime - 0.1f, 1}, {kSweepTime, 0}}));
  }
  Emit(root, {.pictures = {"fx/splash"}, .burst = 1, .life = 0.4f, .size = 150, .sizeOverLife = {0.4f, 1, 1.1f}});
}

// Lays four copies of the picture side by side. Their centres are at -5.76, -1.92, 1.92 and 5.76,
// so they span -7.68 to 7.68, about as far as the waves run.
void AddLightning(Object& root) {
  constexpr float kTileWidth = 3.84f;
  for (float tile : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    Object& bolt = root.AddChild("Bolt", {tile * kTileWidth, 0});
    bolt.Add<SpriteRenderer>("fx/lightning").Layer(SortingLayer::Foreground);
    // Hold makes the height jump from key to key instead of gliding, and the change of sign flips
    // the picture, which gives the flicker. Only the last stretch, from 0.32 on, shrinks smoothly
    // to nothing.
    bolt.Add<ClipPlayer>(Clip().ScaleY("", {{0, 1.4f},
                                            {0.08f, -1.2f, Ease::Hold},
                                            {0.16f, 1.3f, Ease::Hold},
                                            {0.24f, -1, Ease::Hold},
                                            {0.32f, 1, Ease::Hold},
                                            {kSweepTime, 0}}));
  }
  Emitter sparks = Sparks({kGold, kWhite, kSea}, 50, 300);
  // Spreads the burst along the row; without the wide box all the sparks would start at the
  // centre.
  sparks.box = {1400, 30};
  Emit(root, sparks);
  Emit(root, Flash(kGold, 280));
}

// The look depends on the board's newBall at the moment the effect is built. With no board or no
// ball there, the waves are shown.
void BuildRowClear(Object& root) {
  const Ball* shot = mainscript::Instance ? mainscript::Instance->newBall.Get() : nullptr;
  bool isBooster = shot && shot->PowerUp() == Powerups::WATER;
  isBooster ? AddLightning(root) : AddWaves(root);
  // Leaves time for the last spray: a droplet born at 0.55 seconds can live 0.5 more, to 1.05, and
  // the root goes at 1.1. A longer droplet life needs a longer wait here.
  root.Destroy(2 * kSweepTime);
}
const TemplateEntry kRowClear("Particles/LaserExplosion", BuildRowClear);

// The vine waits for each leaf to report that it has grown.
void BuildLeaf(Object& root) {
  constexpr float kGrowTime = 0.12f;
  root.Add<SpriteRenderer>("bubble/leaf", kOnBubble);
  Emit(root, Debris("fx/leaf", 3, 30));
  auto& growth = root.Add<BeginLeafAnimation>();
  Clip grow = Clip().Scale("", {{0, 0.1f}, {kGrowTime, 1.15f, Ease::OutQuad}, {0.25f, 1}});
  // The event fires at 0.12 seconds, when the leaf is at its largest, so the vine can go on while
  // this leaf still settles until 0.25.
  auto& player = root.Add<ClipPlayer>(grow.Rotate("", {{0, -50}, {0.25f, 0, Ease::OutBack}}).Event(kGrowTime, "grown"));
  // The event's name is ignored, as this clip raises only one. The growth component must exist
  // before this line because the callback refers to it.
  player.onEvent.Add({&growth, [&growth](const std::string&) { growth.OnFinishedAnimation(); }});
}
const TemplateEntry kLeaf("Specials/Leaf", BuildLeaf);

// The power bubbles' own ends. They are also shown when a booster is taken off, so they act on nothing.
const TemplateEntry kWaterPop("Specials/WaterPop", OneOff({Ring(kSea, 150), Sparks({kSea, kWhite}, 8, 380)}));
const TemplateEntry kFirePop("Specials/FirePop", OneOff({Ring(kFire, 150), Sparks({kFire, kGold}, 8, 380)}));
const TemplateEntry kGrowPop("Specials/GrowPop", OneOff({Ring(kLime, 150), Debris("fx/leaf", 9, 36)}));
const TemplateEntry kRocketPop("Specials/RocketPop",
                               OneOff({Ring(kRose, 240), Sparks({kRose, kGold, kSea, kLime}, 26, 800)}));

}  // namespace
}  // namespace popcove
