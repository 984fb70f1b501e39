/*
 * Finds the point at which a flying reward should land. A matching RewardDestination comes first.
 * Boosters then use this object's own group, while lives and everything else look for a counter on
 * the screen before falling back to a group here, which is faded in when used.
 */
#include "ui/reward/reward_counters.h"

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "meta/lives/lives_display.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kLingerTime = 1.2f;

Vec2 Reveal(Object& group, const Object& picture) {
  Tweens::Fade(*group.Get<CanvasGroup>(), 1, kFadeTime);
  return picture.Position();
}

const Object* GoldCounterOnScreen() {
  const Object* frontmost = nullptr;
  for (const ItemCountText* text : Object::FindAllOfType<ItemCountText>()) {
    // Texts inside a RewardCounters are skipped, so only the screen's own counter matches. The
    // last match wins.
    if (text->tp == MyItemType::Gold && !text->Self().GetInParents<RewardCounters>()) frontmost = text->Self().Parent();
  }
  return frontmost;
}

const Object* LivesCounterOnScreen() {
  if (const auto* counted = Object::FindOfType<PhysicalShow>()) return &counted->Self();
  const auto* unlimited = Object::FindOfType<EnergyInfiniteCom>();
  return unlimited ? &unlimited->Self() : nullptr;
}

}  // namespace

bool RewardCounters::HasCounter(MyItemType type) {
  using enum MyItemType;
  // Gold answers false although it has a group: the answer picks an end scale, which gold's coin
  // stream does not use.
  return type == Rainbow || type == Lighting || type == Bomb || type == Energy || type == EnergyInfinite;
}

Vec2 RewardCounters::Receive(MyItemType type) {
  using enum MyItemType;
  for (const RewardDestination* destination : Object::FindAllOfType<RewardDestination>()) {
    if (destination->type == type) return destination->Position();
  }
  if (type == Rainbow) return Reveal(*itemsObj, *rainbowTf);
  if (type == Lighting) return Reveal(*itemsObj, *lightingTf);
  if (type == Bomb) return Reveal(*itemsObj, *bombTf);
  bool isLife = type == Energy || type == EnergyInfinite;
  if (const Object* counter = isLife ? LivesCounterOnScreen() : GoldCounterOnScreen()) {
    const Object* picture = counter->FindChild("Icon");
    return picture ? picture->Position() : counter->Position();
  }
  if (isLife) return Reveal(*livesObj, *energeTf);
  // A kind without a counter borrows the position of the gold picture but leaves the gold group
  // transparent.
  return type == Gold ? Reveal(*goldObj, *goldTf) : goldTf->Position();
}

void RewardCounters::Linger(Object& parent) {
  Self().Parent(&parent);
  Tweens::Fade(Self().GetOrAdd<CanvasGroup>(), 0, kFadeTime).Delay(kLingerTime);
  // Waits for the delay and the fade together: 1.2 + 0.25 = 1.45 seconds.
  Self().Destroy(kLingerTime + kFadeTime);
}

}  // namespace popcove
