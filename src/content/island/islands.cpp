// The islands: sky, sea, ground, and the places of buildings and holes. The numbers belong with
// assets/art/island/island/ground.svg, where y runs the other way.
#include <fmt/core.h>

#include "content/island/styles.h"
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/mesh_effects.h"
#include "engine/scene/template.h"
#include "homeland/island/island_view.h"

namespace popcove::island_look {
namespace {

constexpr float kHorizon = 370;
// From back to front. The last is in the water, for the ship.
constexpr Vec2 kPlaces[] = {{0, 204}, {-222, 58}, {222, 42}, {-50, -198}, {236, -316}};
// The order gives the names, h1 to h6.
constexpr Vec2 kHoles[] = {{-60, 66}, {122, -56}, {-232, -56}, {-206, -222}, {92, -166}, {74, 84}};
constexpr Vec2 kTrees[] = {{-196, 196}, {206, 186}, {322, 96}, {-322, -24}};

void BuildBackdrop(Object& root, const Style& style) {
  const Vec2 screen = Canvas::ScreenSize();
  // Takes the two edges and works out the middle and the height from them: edges at -640 and 370
  // give a plate 1010 high around -135. The top edge must lie above the bottom one.
  auto band = [&](const char* name, float bottom, float top, Color low, Color high) {
    kit::Plate(root, name, {0, (bottom + top) / 2}, "white", {screen.x, top - bottom}).Add<UIGradientColor>(low, high);
  };
  // The sky reaches one unit below the horizon, under the sea that is added later, so that no gap
  // opens between them. The sea also covers whatever part of the clouds hangs below the horizon.
  band("Sky", kHorizon - 1, screen.y / 2, style.horizon, style.zenith);
  auto clouds = kit::Group(root, "Clouds", {0, kHorizon});
  kit::Picture(clouds, "Cloud", {-250, 70}, "map/cloud_1").Tint(style.air).Alpha(0.85f);
  kit::Picture(clouds, "Cloud", {250, 130}, "map/cloud_2").Tint(style.air).Alpha(0.85f);
  clouds.Add<ClipPlayer>(Clip().MoveX("", Swing(-40, 40, 30)).Looping());
  band("Sea", -screen.y / 2, kHorizon, style.nearSea, style.farSea);

  float swell = 3.4f;
  for (Vec2 place : {Vec2{-270, 330}, {290, 310}, {40, -440}, {-250, -410}, {300, -470}, {-90, -560}, {200, -600}}) {
    // Raised before use, so the seven waves take from 3.7 to 5.5 and drift out of step. A wave
    // jumps back from 14 to -14 when its loop restarts, at the moment it is fully faded.
    swell += 0.3f;
    kit::Picture(root, "Wave", place, "map/wave")
        .Tint(style.air)
        .Add<ClipPlayer>(Clip().Alpha("", Swing(0, 0.7f, swell)).MoveX("", {{0, -14}, {swell, 14}}).Looping());
  }
}

// The number counts from 1, and 0 would read ahead of kPlaces. Only the last place gets the
// mooring. The two buttons share one spot and start hidden, so showing both would lay the repair
// button over the other.
void BuildPlace(Object& parent, int number) {
  constexpr Vec2 kButtonPlace{0, -50};
  constexpr Vec2 kButtonSize{156, 72};
  Object& place = kit::Group(parent, fmt::format("p{}", number), kPlaces[number - 1]);
  kit::Picture(place, "plot", {0, 26}, number == std::ssize(kPlaces) ? "island/mooring" : "island/plot");
  kit::Group(place, "building");
  kit::PriceButton(place, "buildBtn", kButtonPlace, kit::kGreen, "0", kButtonSize).Scale(0.88f).Hidden();
  kit::IconButton(place, "repairBtn", kButtonPlace, kit::kYellow, "island/hammer", "0", kButtonSize)
      .Scale(0.88f)
      .Hidden();
}

void BuildIsland(Object& root, const Style& style) {
  root.Add<Island>();
  BuildBackdrop(root, style);
  kit::Picture(root, "Ground", {}, fmt::format("island/ground_{}", style.name));
  const std::string palm = fmt::format("map/tree_palm_{}", style.name);
  float sway = 3.6f;
  for (Vec2 place : kTrees) {
    auto tree = kit::Picture(root, "Tree", place, palm).Pivot(Sprite(palm).Pivot());
    if (place.x < 0) tree.Mirrored();
    // The sway grows inside the call, so the four trees take 4, 4.4, 4.8 and 5.2 and do not move
    // as one.
    tree.Add<ClipPlayer>(Clip().Rotate("", Swing(-2, 2, sway += 0.4f)).Looping());
  }

  Object& places = kit::Group(root, "pos");
  for (int number = 1; number <= std::ssize(kPlaces); ++number) BuildPlace(places, number);
  Object& holes = kit::Group(root, "stealPos").Hidden();
  // The children are counted before the new one is added, so the first hole is h1.
  for (Vec2 place : kHoles) kit::Group(holes, fmt::format("h{}", holes.ChildCount() + 1), place);

  map_look::BuildGulls(root, {-140, 230}, style.air);
  map_look::BuildMotes(root, style.motes);
}

std::vector<TemplateEntry> FileIslands() {
  std::vector<TemplateEntry> entries;
  for (const Style& style : kStyles) {
    // The size is read before the entry goes in, which makes the beach Prefabs/Island1. The
    // builder may keep a reference to the style because it is an element of kStyles, not a copy
    // that ends with the loop.
    entries.emplace_back(fmt::format("Prefabs/Island{}", entries.size() + 1),
                         [&style](Object& root) { BuildIsland(root, style); });
  }
  return entries;
}

const std::vector<TemplateEntry> kIslands = FileIslands();

}  // namespace
}  // namespace popcove::island_look
