#pragma once

#include <array>

#include "core/types/item_color.h"
#include "engine/base/color.h"

namespace popcove {

// The main colour of a plain bubble's picture; white for anything else.
constexpr Color BubbleTint(ItemColor color) {
  constexpr std::array kByItemColor{kWhite,
                                    Color::Hex(0x2f9bff),
                                    Color::Hex(0x4cc32d),
                                    Color::Hex(0xf23558),
                                    Color::Hex(0xa550ee),
                                    Color::Hex(0xffd321),
                                    Color::Hex(0xff8a1e)};
  auto index = static_cast<std::size_t>(color);
  return index < kByItemColor.size() ? kByItemColor[index] : kWhite;
}

}  // namespace popcove
