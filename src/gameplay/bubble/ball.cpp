// What a bubble is and what it shows.
#include "gameplay/bubble/ball.h"

#include <algorithm>
#include <array>

#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"

namespace popcove {
namespace {

// Keeps a bubble's kind, picture, overlays and box in step with each other. SetupBall makes it
// either a loaded shot with a body or a fixed bubble with a small box. SetColor and
// ChangeRandomColor both go through the itemKind setter, which plays the change, adopts the
// chapter's version of the kind, adds its overlay and switches the box on again. Destroyed(true)
// hides a bubble that still exists, while OnDestroy does the counting once the object itself goes.
// OnCreate has to run before these, since it fetches the renderer and colliders they use.
constexpr float kShotMass = 0.01f;
// Bubbles at the ends of the short rows reach out to the wall, so that no shot slips past them.
constexpr float kEdgeBoxWidth = 1;
constexpr float kEdgeBoxShift = 0.2f;
constexpr int kCheerAbove = 10;
constexpr int kShortestPetRest = 10;
constexpr int kLongestPetRest = 29;

// Shared by all queries, whose results are copied out before anything else can ask.
std::array<Collider*, 756> fixedBallsCollider2D;

}  // namespace

std::vector<Ball*> Ball::OnBoard() {
  std::vector<Ball*> balls;
  for (Object* object : Object::FindAllWithTag(kBallTag)) {
    if (Ball* ball = object->Get<Ball>()) balls.push_back(ball);
  }
  return balls;
}

std::vector<Ball*> Ball::FixedAround(Vec2 center, float radius) {
  std::span<Collider*> found = Physics::OverlapCircle(center, radius, kFixedBalls, fixedBallsCollider2D);
  std::vector<Ball*> balls;
  balls.reserve(found.size());
  for (Collider* collider : found) {
    if (Ball* ball = collider->Get<Ball>()) balls.push_back(ball);
  }
  return balls;
}

bool Ball::IsNamedLikeOne(const Object& object) { return object.Name().find("ball") != std::string::npos; }

void Ball::OnCreate() {
  renderer_ = Get<SpriteRenderer>();
  box_ = Get<BoxCollider>();
  circle_ = Get<CircleCollider>();
}

void Ball::Start() { drawLine = DrawLine::Instance; }

// A shot gets a body without gravity, so that only the pushes given in flight move it, and its
// circle stays off until StartBall. A fixed bubble is disabled, which TouchBall reads as landed.
void Ball::SetupBall(bool newball, const ItemKind& kind) {
  Enabled(newball);
  if (!newball) {
    // Judged by the kind passed in, not by the bubble's own. A cub is a target whatever the
    // level's goal; OnDestroy counts it.
    isTarget = (LevelData::GetTarget() == TargetType::Top && kind.IsTarget()) || kind.itemType == ItemTypes::Cub;
    return ResetBox(kFixedBoxSize);
  }
  Self().Layer(kNewBallLayer);
  Self().Parent(&Camera::Main()->Self());
  rb = Self().Add<Body>();
  rb->Mass(kShotMass);
  rb->GravityScale(0);
  circle_->Enabled(false);
  dropTarget = Position();
}

void Ball::OnDestroy() {
  GameState status = GameEvent::GameStatus();
  // What goes after a loss, during a win or with the scene must not score towards the level.
  if (status == GameState::GameOver || status == GameState::WinProccess || Scenes::IsUnloading()) return;
  const Ref<mainscript>& board = mainscript::Instance;
  // StartBall sets the count to 0, so the cheer comes with the eleventh bubble destroyed after a
  // shot, and again with further ones.
  if (board && ++board->countOfDestroyEveryStep > kCheerAbove) board->PlayCheerManyDestroy();
  OnBallDestroy.Raise(itemKind().color);
  if (isTarget) LevelData::AddTargetCount(1);
}

Action Ball::Completion(void (Ball::*method)(), Action before) {
  return {mainscript::Instance, [self = Ref(this), method, before = std::move(before)] {
            before();
            ((*self).*method)();
          }};
}

bool Ball::IsCenter() const { return Self().Tag() == kCenterTag; }

Vec2 Ball::CellPosition() const { return square ? square->Position() : Position(); }

void Ball::itemKind(const ItemKind* kind) {
  if (!kind) return;
  // Has to come before the exchange below, because the effect belongs to the kind being left. A
  // bubble's first kind replaces nothing, so it plays none.
  if (ItemKind_ && mainscript::Instance->IsChangeStep) PlayChangeOfKind(*kind);
  // ItemKind_ keeps this address, so what InChapter returns must outlive the bubble.
  kind = &LevelEditorBase::THIS->InChapter(*kind, InitScript::CurrentChapter());

  renderer_->Picture(kind->sprite);
  if (!kind->prefab) renderer_->Enabled(true);
  ItemKindOld = std::exchange(ItemKind_, kind);
  if (kind->itemType == ItemTypes::Cub) StartRoutine(PetIdle());
  AddPrefab();
  // Comes after AddPrefab, since it looks at the overlays and the new kind to decide whether the
  // picture shows.
  Destroyed(false);
}

void Ball::PlayChangeOfKind(const ItemKind& next) {
  if (!itemKind().IsShell()) return SetOnDestroyEffectPrefab();
  Object* opening = Instantiate(itemKind().onDestroyEffect, Position(), &Self());
  Rig* rig = opening ? opening->Get<Rig>() : nullptr;
  if (!rig || next.color == ItemColor::NONE) return;
  rig->Play(NameOf(next.color), {opening, [opening] { opening->Destroy(); }});
}

Routine Ball::PetIdle() {
  for (;;) {
    co_await Seconds(Random::Cosmetic().Range(kShortestPetRest, kLongestPetRest + 1));
    // Looked at after the wait, so a pet destroyed meanwhile ends the loop without playing.
    if (destroyed) co_return;
    if (auto* anim = Self().GetInChildren<ClipPlayer>()) anim->Play("animal_idle");
  }
}

void Ball::SetColor(ItemColor color) {
  Log::Info("Replace color {}", NameOf(color));
  itemKind(creatorBall::GetItemKindByColor(color));
}

void Ball::ChangeRandomColor() {
  // Needed before the new kind is set: the setter adds overlays but takes none away.
  DestroyPrefabs();
  itemKind(creatorBall::GetItemKindByColor(creatorBall::GetRandomColor()));
}

void Ball::Destroyed(bool value) {
  destroyed = value;
  box_->Enabled(!value);
  if (value) {
    renderer_->Enabled(false);
    DestroyPrefabs();
  } else if (!prefabList.empty() && itemKind().applyingPrefab != ApplyingPrefabTypes::Replace) {
    renderer_->Enabled(true);
  }
}

void Ball::AddPrefab() {
  const ItemKind& kind = itemKind();
  if (!kind.prefab || IsPrefabExist(kind.prefab.Name())) return;
  Object* overlay = Instantiate(kind.prefab, Position(), &Self());
  if (!overlay) return;
  // IsPrefabExist compares names, so the overlay must carry its template's name or a second one
  // would be added.
  overlay->Name(kind.prefab.Name());
  prefabList.emplace_back(overlay);
  if (kind.applyingPrefab == ApplyingPrefabTypes::Replace) return renderer_->Enabled(false);
  if (auto* picture = overlay->Get<Sorted>()) {
    picture->Layer(renderer_->Layer());
    // With the bubble at order 5, an Apply overlay is drawn at 25 and one that goes beneath at
    // -15.
    picture->Order(renderer_->Order() + (kind.applyingPrefab == ApplyingPrefabTypes::Apply ? 1 : -1) * kOverlayOrder);
  }
}

bool Ball::IsPrefabExist(std::string_view name) const {
  // A doomed overlay does not count. ChangeRandomColor dooms the old ones and sets a kind at once,
  // and that kind may need an overlay of the same name.
  return std::ranges::any_of(prefabList, [name](const Ref<Object>& overlay) {
    return overlay && !overlay->IsDoomed() && overlay->Name() == name;
  });
}

void Ball::DestroyPrefabs() {
  for (const Ref<Object>& overlay : prefabList) overlay->Destroy();
}

void Ball::SetOrderPrefabs() {
  auto raise = [this](const Object& object) {
    if (auto* picture = object.Get<Sorted>()) picture->Order(renderer_->Order() + kOverlayOrder);
  };
  for (const Ref<Object>& overlay : prefabList) {
    if (!overlay) continue;
    raise(*overlay);
    // The parts of a group have an order of their own.
    if (overlay->Get<SortingGroup>()) continue;
    for (Object* part : overlay->Children()) raise(*part);
  }
}

void Ball::HideBallAndPrefabs() {
  for (Drawable* picture : Self().GetAllInChildren<Drawable>()) picture->Enabled(false);
}

void Ball::SetOnDestroyEffectPrefab() {
  // A shell has its own opening in PlayChangeOfKind. The effect made here has no parent, so it can
  // outlast the bubble.
  if (falling || itemKind().IsShell()) return;
  if (Object* effect = Instantiate(itemKind().onDestroyEffect, Position())) effect->Rotation(Self().Rotation());
}

void Ball::ResetBox(float size) {
  box_->Offset({});
  box_->Size({size, size});
}

void Ball::SetupCollider() {
  bool isLeft = square->col == 0;
  // Needs a square. With 11 columns, a shifted row changes columns 0 and 9 upwards and leaves 1 to
  // 8 alone. At column 0 the box then runs from -0.7 to 0.3 around the centre, its height
  // unchanged.
  if (square->offset <= 0 || (!isLeft && square->col < creatorBall::columns - 2)) return;
  box_->Offset({isLeft ? -kEdgeBoxShift : kEdgeBoxShift, 0});
  box_->Size({kEdgeBoxWidth, box_->Size().y});
}

}  // namespace popcove
