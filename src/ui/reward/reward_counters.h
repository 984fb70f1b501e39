#pragma once

#include "core/types/items.h"
#include "engine/scene/object.h"

namespace popcove {

// Marks the picture to which one kind of reward flies, on a screen that covers the usual counters.
class RewardDestination final : public Component {
 public:
  explicit RewardDestination(MyItemType kind) : type(kind) {}

  MyItemType type;
};

// Where the rewards of a display fly to: the screen's own counter of an item, or else one of these, which appears for
// the occasion.
class RewardCounters final : public Component {
 public:
  // Shows the counter that an item goes to, and answers where its picture is. What has no counter goes with the gold.
  Vec2 Receive(MyItemType type);
  static bool HasCounter(MyItemType type);
  // Outlives the display for as long as the last coins fly and the numbers count.
  void Linger(Object& parent);

  // The three groups are active, so that they count from the amount before the grant, but transparent.
  Ref<Object> itemsObj;
  Ref<Object> livesObj;
  Ref<Object> goldObj;
  Ref<Object> rainbowTf;
  Ref<Object> lightingTf;
  Ref<Object> bombTf;
  Ref<Object> energeTf;
  Ref<Object> goldTf;
};

}  // namespace popcove
