#include "ui/reward/reward_counters.h"

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kLingerTime = 1.2f;

Vec2 Reveal(Object& group, const Object& picture) {
  Tweens::Fade(*group.Get<CanvasGroup>(), 1, kFadeTime);
  return picture.Position();
}

// A counter's picture stands beside its number.
Vec2 PictureBeside(const Object& number) {
  const Object* icon = number.Parent()->FindChild("Icon");
  return icon ? icon->Position() : number.Position();
}

}  // namespace

bool RewardCounters::HasCounter(MyItemType type) {
  using enum MyItemType;
  return type == Rainbow || type == Lighting || type == Bomb || type == Energy || type == EnergyInfinite;
}

Vec2 RewardCounters::Receive(MyItemType type) {
  using enum MyItemType;
  if (type == Rainbow) return Reveal(*itemsObj, *rainbowTf);
  if (type == Lighting) return Reveal(*itemsObj, *lightingTf);
  if (type == Bomb) return Reveal(*itemsObj, *bombTf);
  bool isLife = type == Energy || type == EnergyInfinite;
  if (const Object* number = FindOnScreen(isLife ? Energy : Gold)) return PictureBeside(*number);
  if (isLife) return Reveal(*livesObj, *energeTf);
  return type == Gold ? Reveal(*goldObj, *goldTf) : goldTf->Position();
}

const Object* RewardCounters::FindOnScreen(MyItemType type) const {
  const Object* frontmost = nullptr;
  for (const ItemCountText* counter : Object::FindAllOfType<ItemCountText>()) {
    if (counter->tp == type && !counter->Self().GetInParents<RewardCounters>()) frontmost = &counter->Self();
  }
  return frontmost;
}

void RewardCounters::Linger(Object& parent) {
  Self().Parent(&parent);
  Tweens::Fade(Self().GetOrAdd<CanvasGroup>(), 0, kFadeTime).Delay(kLingerTime);
  Self().Destroy(kLingerTime + kFadeTime);
}

}  // namespace popcove
