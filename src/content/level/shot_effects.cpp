// What a shot shows, from the aim to the score. Hundreds of these may be made within a second, so they are kept small.
#include "content/level/shot_effects.h"

#include "content/kit/kit.h"
#include "content/level/draw_orders.h"
#include "core/media/pool_manager.h"
#include "engine/app/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/tween/ease.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/bubble/bubble_tint.h"

namespace popcove {
namespace {

// In seconds. The sparks live twice as long, 0.28 s, so they linger after the ribbon has gone.
constexpr float kTrailTime = 0.14f;

// Takes the colour of the shot it is put on.
class ShotTrail final : public Component {
  // The shot is looked up once, so the trail must already hang beneath its ball when this runs.
  // With no ball above it, the trail keeps its own colour. The tint is taken 30% of the way to
  // white, and the sparks are left as they are.
  void Start() override {
    Ball* shot = Self().GetInParents<Ball>();
    if (shot) Get<Trail>()->Tint(Lerp(BubbleTint(shot->itemKind().color), kWhite, 0.3f));
  }
};

// Springs up and fades. Worked out here, because a clip would be copied for every bubble.
class RisingScore final : public Component {
  static constexpr float kLife = 0.4f;
  static constexpr float kRise = 42;

  // Age is counted in lives, so 1 stands for 0.4 s. The score reaches full size after a third of
  // that, about 0.13 s, stays opaque until 0.8 (0.32 s) and is clear at 1. Past that the clamps
  // hold it at the top, unseen.
  void Update() override {
    age_ += Time::Delta() / kLife;
    Self().LocalScale(Eased(Ease::OutBack, Clamp01(age_ * 3)));
    Self().LocalPosition({0, kRise * Eased(Ease::OutQuad, Clamp01(age_))});
    Get<Label>()->Alpha(Clamp01((1 - age_) * 5));
  }

  // Share of kLife that has passed; it goes on growing beyond 1.
  float age_ = 0;
};

// The size is the ending of both picture names, "small" or "large". The halo lies one order below
// its pearl, and LinePoint keeps hold of it so that it can be reached without a search by name.
void BuildAimDot(Object& root, const std::string& size) {
  root.Add<SpriteRenderer>("aim/pearl_" + size, kAimDotOrder);
  Object& light = root.AddChild("light");
  light.Add<SpriteRenderer>("aim/halo_" + size, kAimDotOrder - 1);
  root.Add<LinePoint>().light = light;
}

void BuildAimMark(Object& root, const char* sprite) { root.Add<SpriteRenderer>(sprite, kAimMarkOrder); }

// Both marks come from one builder and differ only in their picture.
void BuildPools(Object& root) {
  root.Add<PoolManager>().templates = {
      Template("HightLight", [](Object& mark) { BuildAimMark(mark, "aim/highlight"); }),
      Template("HightLightGray", [](Object& mark) { BuildAimMark(mark, "aim/highlight_empty"); })};
}

void BuildTrail(Object& root) {
  root.Add<Trail>(TrailStyle{.picture = "fx/glow", .seconds = kTrailTime, .headWidth = 110, .tailWidth = 30})
      .Order(kTrailOrder);
  // In world space the sparks stay where they were shed while the shot flies on. At 60 a second
  // and 0.28 s each, about 17 are alive at a time.
  root.Add<ParticleSystem>(Emitter{.pictures = {"fx/spark"},
                                   .rate = 60,
                                   .loops = true,
                                   .life = 2 * kTrailTime,
                                   .radius = {5, 30},
                                   .speed = {10, 60},
                                   .size = {18, 34},
                                   .sizeOverLife = {1, 0.2f},
                                   .worldSpace = true})
      .Order(kTrailOrder);
  // Tints the Trail on this same object, so the two belong together.
  root.Add<ShotTrail>();
}

void BuildScorePopup(Object& root) {
  // Begins at scale 0, so the score can't flash up at full size before its first update. It is a
  // child of the root, and its rise is therefore counted from wherever the popup is placed.
  auto score = kit::Number(root, "Text", {}, {}).FontSize(32).Outline(kWhite).Scale(0);
  score.Add<RisingScore>();
}

// Takes the emitter by value, since it sets the ending itself before passing it on: a burst is
// destroyed once it is done, whatever the caller had set.
void AddBurst(Object& root, Emitter emitter) {
  emitter.whenDone = Emitter::WhenDone::Destroy;
  root.Add<ParticleSystem>(std::move(emitter)).Order(kBurstOrder);
}

// Three layers that end one after the other: a flash of 0.16 s, a ring of 0.3 s and nine fragments
// of up to 0.6 s.
void BuildPop(Object& root, Color tint) {
  Color pale = Lerp(tint, kWhite, 0.55f);
  AddBurst(root, {.pictures = {"fx/flash"},
                  .burst = 1,
                  .life = 0.16f,
                  .size = 120,
                  .sizeOverLife = {0.6f, 1, 0.8f},
                  .rotation = {0, 90},
                  .colors = {pale}});
  // Fades to the tint at zero alpha, not to a clear white, so that the ring keeps its hue while it
  // vanishes.
  AddBurst(root, {.pictures = {"fx/ring"},
                  .burst = 1,
                  .life = 0.3f,
                  .size = 125,
                  .sizeOverLife = {0.5f, 0.82f, 0.95f, 1},
                  .colorOverLife = {kWhite, pale, tint.WithAlpha(0)}});
  // Shard and tint are listed twice to give them a greater share than the other entries.
  AddBurst(root, {.pictures = {"fx/shard", "fx/bubble", "fx/shard", "fx/star"},
                  .burst = 9,
                  .life = {0.35f, 0.6f},
                  .radius = {12, 28},
                  .speed = {180, 430},
                  .gravity = 900,
                  .drag = 3,
                  .size = {16, 30},
                  .sizeOverLife = {1, 1, 0.3f},
                  .rotation = {0, 360},
                  .spin = {-400, 400},
                  .colors = {tint, tint, pale}});
}

void BuildCageBreak(Object& root, Color tint) {
  BuildPop(root, tint);
  // These outlast the pop beneath them, at 0.6 to 0.9 s, and shrink to nothing at the end.
  AddBurst(root, {.pictures = {"fx/spark", "fx/star"},
                  .burst = 10,
                  .life = {0.6f, 0.9f},
                  .speed = {150, 330},
                  .drag = 3,
                  .size = {22, 42},
                  .sizeOverLife = {0.5f, 1, 0},
                  .spin = {-180, 180},
                  .colors = {kWhite, kit::kSunlight}});
}

void BuildRainbowBurst(Object& root) {
  Emitter stars{.pictures = {"fx/star", "fx/spark"},
                .burst = 10,
                .life = 0.45f,
                .speed = {250, 480},
                .drag = 4,
                .size = {24, 42},
                .spin = {-300, 300}};
  using enum ItemColor;
  // Each ring is 0.89 times the one before, from red at 230 through orange at about 205 down to
  // violet at about 128, so the colours lie inside one another like a rainbow.
  float size = 230;
  for (ItemColor color : {RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET}) {
    stars.colors.push_back(BubbleTint(color));
    AddBurst(root, {.pictures = {"fx/ring"},
                    .burst = 1,
                    .life = 0.45f,
                    .size = size,
                    .sizeOverLife = {0.3f, 0.8f, 0.95f, 1},
                    .colors = {BubbleTint(color)}});
    size *= 0.89f;
  }
  // Comes after the loop, which fills in the colours. The emitter is moved away here and must not
  // be used afterwards.
  AddBurst(root, std::move(stars));
}

const TemplateEntry kPools("Prefabs/PoolManager", BuildPools);

// "Effects/Pop_BLUE" and so on; "Effects/Pop_NONE" is white.
[[maybe_unused]] const bool kPops = [] {
  using enum ItemColor;
  for (ItemColor color : {NONE, BLUE, GREEN, RED, VIOLET, YELLOW, ORANGE}) {
    // Captured by value, because the builders run long after this loop has ended.
    Color tint = BubbleTint(color);
    // The entry is a temporary; what counts is the registration that its constructor makes.
    TemplateEntry("Effects/Pop_" + NameOf(color), [tint](Object& root) { BuildPop(root, tint); });
    TemplateEntry("Effects/CageBreak_" + NameOf(color), [tint](Object& root) { BuildCageBreak(root, tint); });
  }
  return true;
}();

}  // namespace

void SetUpShotEffects(mainscript& board, DrawLine& aim) {
  aim.pointer = Template("pointer", [](Object& dot) { BuildAimDot(dot, "small"); });
  aim.pointer2 = Template("pointer2", [](Object& dot) { BuildAimDot(dot, "large"); });
  board.trailing = Template("Trailing", BuildTrail);
  board.popupScore = Template("PopupScore", BuildScorePopup);
  board.BubbleExplosions = {Template("RainbowBurst", BuildRainbowBurst)};
  // Given by name alone, without a builder like those above, so a template has to be registered
  // under this name.
  board.cheerDestroyManyEffect = Template("Effects/Cheer");
}

}  // namespace popcove
