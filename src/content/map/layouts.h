// Where things stand on the two kinds of island. The numbers belong with assets/art/map_grounds/_bay.svg and
// _ridge.svg, where y runs the other way.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace popcove::map_look {

inline constexpr Vec2 kPageSize{960, 1280};

// Within the map, which has no canvas of its own, these stand above the neighbouring pages.
inline constexpr int kSkyOrder = 1;
inline constexpr int kHeadOrder = 2;
inline constexpr int kEmojiOrder = 3;

struct Stop {
  Vec2 node;
  Vec2 decoration;
};

struct IslandLayout {
  std::string_view name;
  std::span<const Stop> stops;  // up the road
  Vec2 giftBox;
  std::span<const Vec2> trees;  // back to front
  Vec2 landmark;
  Vec2 boat;
};

inline constexpr Stop kBayStops[] = {
    {{-50, -400}, {-172, -380}}, {{140, -290}, {205, -385}}, {{170, -100}, {272, -60}},
    {{110, 90}, {222, 150}},     {{-120, 230}, {-228, 238}}, {{40, 420}, {160, 410}},
};
inline constexpr Vec2 kBayTrees[] = {{-195, 410}, {235, 255}, {40, 195}, {262, -275}, {-268, -330}};
inline constexpr IslandLayout kBay{"bay", kBayStops, {-78, 448}, kBayTrees, {-135, -130}, {-300, 545}};

inline constexpr Stop kRidgeStops[] = {
    {{40, -455}, {160, -420}}, {{-135, -370}, {-243, -355}}, {{-120, -195}, {-228, -150}}, {{60, -130}, {58, -250}},
    {{165, 15}, {268, 60}},    {{20, 140}, {-32, 30}},       {{-150, 265}, {-256, 275}},   {{-30, 440}, {-140, 462}},
};
inline constexpr Vec2 kRidgeTrees[] = {{255, 400}, {-195, -5}, {-280, 40}, {245, -330}};
inline constexpr IslandLayout kRidge{"ridge", kRidgeStops, {172, -178}, kRidgeTrees, {150, 260}, {290, -585}};

}  // namespace popcove::map_look
