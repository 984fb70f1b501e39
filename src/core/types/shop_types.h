#pragma once

#include "engine/base/names.h"

namespace popcove {

// The kinds of product. The numbers appear in the catalogue.
enum class ShopItemType { Gold = 1, Pack = 2, RemoveAd = 3, GoldPig = 4, Gift = 5, NoGiveUp = 6 };
ENUM_NAMES(ShopItemType, Gold, Pack, RemoveAd, GoldPig, Gift, NoGiveUp)

// Why the shop or an offer was opened: by the player's own tap, or because gold ran short for something.
enum class ShopOpenType { INVALID, Click, GameFail, AddMove, GameItem, BuyLife, RelicSpeedUp = BuyLife };

}  // namespace popcove
