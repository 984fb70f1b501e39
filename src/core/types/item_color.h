/*
 * Declares the colours and their names; a new colour belongs in both lists.
 */
#pragma once

#include "engine/base/names.h"

namespace popcove {

// A bubble's colour.
enum class ItemColor { NONE, BLUE, GREEN, RED, VIOLET, YELLOW, ORANGE, random, Unbreakable };
ENUM_NAMES(ItemColor, NONE, BLUE, GREEN, RED, VIOLET, YELLOW, ORANGE, random, Unbreakable)

}  // namespace popcove
