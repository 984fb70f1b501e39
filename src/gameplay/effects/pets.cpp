/*
 * Runs the pets and collected items that move about the scene outside the grid. On a rescue
 * level's completion, birds are released one after another to perches above the effect's object,
 * and they are hidden again when that object is disabled. A cub drifts from where it appears to a
 * random spot on the landing ground, then swaps its parachute for a shadow. Collected items add to
 * the level's target count as they start, so the count does not wait for their flight. Randomness
 * here comes from the cosmetic generator.
 */
#include "gameplay/effects/pets.h"

#include "core/media/sound_base.h"
#include "core/types/item_color.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/app/time.h"
#include "engine/base/catalog.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/freed_pet.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"

namespace popcove {
namespace {

constexpr float kPerchHeight = 1.2f;
constexpr float kPerchHeightWhenWide = 1.9f;
// Horizontal offsets from the effect's own position, with 0 left out so that the middle stays
// free. The index plus one is the colour: the perch at -3 gets ItemColor 1, the one at 3 gets
// ItemColor 6.
constexpr std::array kPerches{-3, -2, -1, 1, 2, 3};

constexpr Rect kLandingGround{{0.9f, -3.5f}, {3.08f, -2.7f}};
constexpr float kParachuteTime = 2.1f;

constexpr float kItemDip = 4;

}  // namespace

void ReplaceCubTarget::OnCreate() {
  std::string design = "Replace/Target/CubTarget_" + std::to_string(InitScript::CurrentChapter());
  // Without a design for this chapter the rig keeps both its design and its skin.
  if (!Catalog<RigDesign>::Find(design)) return;
  Rig& cubTarget = *Get<Rig>();
  cubTarget.Design(design);
  cubTarget.Skin(color);
}

void LevelCompleteEffect::Start() {
  if (LevelData::IsTargetCubs()) StartRoutine(FlyBirdsAni());
}

Routine LevelCompleteEffect::FlyBirdsAni() {
  float height = creatorBall::IsWideScreen() ? kPerchHeightWhenWide : kPerchHeight;
  listBirds.clear();
  for (std::size_t i = 0; i < kPerches.size(); ++i) {
    Ref<Rig> bird = ReleasePet(Position() + Vec2{kPerches[i], height}, NameOf(static_cast<ItemColor>(i + 1)));
    // A pet that cannot be released ends the whole routine, so the perches after it stay empty
    // too.
    if (!bird) co_return;
    listBirds.emplace_back(bird->Self());
    // The bird stays hidden until the frame ends and shows only once "flyin" has been started.
    bird->Active(false);
    co_await EndOfFrame();
    bird->Play("flyin");
    bird->QueueLoop("stand");
    bird->Active(true);
  }
}

void LevelCompleteEffect::OnDisable() {
  for (const Ref<Object>& bird : listBirds) {
    if (bird) bird->Active(false);
  }
}

void Cub::Start() {
  SoundBase::Play(&SoundBase::pops);
  SoundBase::PlayRandom(&SoundBase::baby);
  StartRoutine(Fall());
}

Routine Cub::Fall() {
  Vec2 start = Position();
  targetPos = kLandingGround.At({Random::Cosmetic().Between(0, 1), Random::Cosmetic().Between(0, 1)});
  // Those that land lower, or further right, stand in front.
  int order = static_cast<int>(std::abs(targetPos.y * 10) + 2 + targetPos.x * 10);
  // The order goes to each picture under the first child. A landing at (2, -3) gives 30 + 2 + 20 =
  // 52.
  for (Object* part : Self().Child(0).Children()) {
    if (auto* picture = part->Get<SpriteRenderer>()) picture->Order(order);
  }
  // The loop ends before the fraction reaches 1, so Landing() sets the exact position.
  for (float time = 0; time < kParachuteTime; time += Time::kFixedStep) {
    Position(Lerp(start, targetPos, time / kParachuteTime));
    co_await FixedStep();
  }
  Landing();
}

void Cub::Landing() {
  anim->Play("idle");
  shadow->Active(true);
  parachute->Active(false);
  Position(targetPos);
  Self().Rotation(0);
}

void SmoothMove::Start() {
  if (Object* holder = Self().Parent()) holder->Parent(Object::Find("-Meshes"));
  // Outside play the item is counted at once and stays put, while in play StartMove() does the
  // counting. Either way it counts once.
  if (GameEvent::GameStatus() != GameState::Playing) return LevelData::AddTargetCount(1);
  StartRoutine(StartMove());
}

Routine SmoothMove::StartMove() {
  Get<SpriteRenderer>()->Layer(SortingLayer::UI);
  LevelData::AddTargetCount(1);
  Vec2 start = Position();
  const Track x{{}, Channel::X, {{0, start.x}, {0.5f, targetPos.x}}, {}};
  const Track y{{}, Channel::Y, {{0, start.y}, {0.2f, start.y - kItemDip}, {0.5f, targetPos.y}}, {}};
  float speed = Random::Cosmetic().Between(0.4f, 0.6f);
  // The tracks' last keys lie at 0.5 but time runs to 1. At a speed of 0.5 the item is at its
  // target after one second and destroyed after two.
  for (float time = 0; time < 1; time += Time::Delta() * speed) {
    Position({x.ValueAt(time), y.ValueAt(time)});
    co_await NextFrame();
  }
  Self().Destroy();
}

}  // namespace popcove
