/*
 * Builds the two faces of the lives counter, counted and unlimited, at the same spot and width in
 * one group. Nothing here chooses between them: the two components are handed the texts, picture
 * and object that they work on.
 */
#include "content/shop/lives_counter.h"

#include "content/kit/kit.h"
#include "meta/lives/lives_display.h"

namespace popcove {
namespace {

constexpr Color kDrainedHeart = Color::Hex(0x9a8fb0);

}  // namespace

kit::Piece<> BuildLivesCounter(Object& parent, std::string name, Vec2 position, float width) {
  auto group = kit::Group(parent, std::move(name), position, {width, 60});

  auto counted = kit::Counter(group, "Counted", {}, "item/life", {}, width);
  auto& show = counted.Add<PhysicalShow>();
  counted.icon.Tint(kDrainedHeart);
  // The coloured heart lies over the drained one at the same size and fills from the bottom, so
  // the drained colour shows what is still missing.
  show.progressImage = kit::Picture(counted.icon, "Fill", {}, "item/life", counted.icon.Self().Size());
  show.progressImage->FillMethod(Fill::FromBottom);
  show.countText = kit::Number(counted.icon, "Count", {0, 3}, {48, 44}).Outline(kit::kRed);
  show.needTimeText = counted.value;

  auto endless = kit::Counter(group, "Unlimited", {}, "item/life_infinite", {}, width);
  auto& unlimited = endless.Add<EnergyInfiniteCom>();
  unlimited.normalTimeObj = counted;
  unlimited.timeTxt = endless.value;
  return group;
}

}  // namespace popcove
