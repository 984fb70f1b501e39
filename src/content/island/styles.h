// How each island looks. The names are those of the variants in assets/art/island.
#pragma once

#include <string_view>

#include "content/map/nature.h"

namespace popcove::island_look {

struct Style {
  std::string_view name;
  Color zenith;
  Color horizon;
  Color farSea;
  Color nearSea;
  Color air;  // tints the waves, the clouds and the gulls
  map_look::Motes motes;
};

// Island 1 comes first.
inline constexpr Style kStyles[] = {
    {"beach",
     Color::Hex(0x3ca4f0),
     Color::Hex(0xc8f2ff),
     Color::Hex(0x48cce8),
     Color::Hex(0x1894d8),
     kWhite,
     {"fx/petal", kWhite, 20}},
    {"jungle",
     Color::Hex(0x3cb8c8),
     Color::Hex(0xe4fcd0),
     Color::Hex(0x38bcac),
     Color::Hex(0x0c7c90),
     Color::Hex(0xe4fff4),
     {"fx/leaf", kWhite, 22}},
    {"cliffs",
     Color::Hex(0x8060c0),
     Color::Hex(0xffc888),
     Color::Hex(0xe8849c),
     Color::Hex(0x7c4ca0),
     Color::Hex(0xffd8c0),
     {"fx/spark", Color::Hex(0xffe9a0), 24}},
    {"lagoon",
     Color::Hex(0x78b4f8),
     Color::Hex(0xffe4f0),
     Color::Hex(0x68e4e0),
     Color::Hex(0x1cb0d4),
     kWhite,
     {"fx/bubble", kWhite, 26}},
    {"volcano",
     Color::Hex(0x10144c),
     Color::Hex(0x8450a4),
     Color::Hex(0x2c3c94),
     Color::Hex(0x141c5c),
     Color::Hex(0x9cb4ff),
     {"fx/glow", Color::Hex(0xffb450), 26}},
};

}  // namespace popcove::island_look
