// What the player can own.
#pragma once

#include "engine/base/names.h"
#include "engine/base/ordered_map.h"

namespace popcove {

// The numbers appear in the tables and the names in saves, so neither may change.
enum class MyItemType {
  Gold = 0,
  Bomb = 1,
  Rainbow = 2,
  Lighting = 3,
  Beam = 4,
  RemoveAd = 100,
  Energy = 101,  // lives
  Star = 102,
  EnergyInfinite = 103,  // minutes of unlimited lives
  Shield = 104,
  Slot = 105,  // spins of the slot machine
  Cloth = 200,
  Launcher = 300,
  Head = 400,
  AChip = 500,
  APhoto = 600,
  INVALID = 999,
};
ENUM_NAMES(MyItemType, Gold, Bomb, Rainbow, Lighting, Beam, RemoveAd, Energy, Star, EnergyInfinite, Shield, Slot, Cloth,
           Launcher, Head, AChip, APhoto, INVALID)

// The number that goes with a collection is the id of one of its items, not a count.
constexpr bool IsCollection(MyItemType type) { return type >= MyItemType::Cloth; }

// The currency of rewards, purchases and grants: a count, or an item id, for each kind.
using RewardMap = OrderedMap<MyItemType, int>;

// The island's own names for the items it deals in.
enum class ItemType { Coin = 1, Star = 2, Shield = 3, INVALID = 999 };
ENUM_NAMES(ItemType, Coin, Star, Shield, INVALID)

}  // namespace popcove
