// The map's pages: an island each, in the sea of its chapter. tools/map_tables.py puts them in order.
#include <fmt/core.h>

#include "content/kit/basics.h"
#include "content/map/layouts.h"
#include "content/map/nature.h"
#include "engine/scene/template.h"
#include "map/levels/map_page.h"

namespace popcove::map_look {
namespace {

constexpr float kSeaBlendHeight = 420;
// Neighbouring seas overlap, or a seam would flicker between them while they move.
constexpr float kSeaOverlap = 1;

// The name is part of the ground's picture, of the page's template name and of the tree skins, so
// "jungle" needs "palm_jungle" and, with its second tree, "leafy_jungle" in the tree rig.
struct Chapter {
  std::string_view name;
  Color sea;
  Color air;                    // tints the waves, the boat and the gulls
  std::string_view secondTree;  // every other tree; the rest are palms
  Motes motes;
};

// The order matters: a page that opens a chapter takes the colour of the entry before its own.
constexpr Chapter kChapters[] = {
    {"beach", Color::Hex(0x22b2e2), kWhite, "palm", {"fx/petal", kWhite, 20}},
    {"jungle", Color::Hex(0x15949e), Color::Hex(0xe4fff4), "leafy", {"fx/leaf", kWhite, 22}},
    {"cliffs", Color::Hex(0xa45ca6), Color::Hex(0xffd8c0), "leafy", {"fx/spark", Color::Hex(0xffe9a0), 24}},
    {"lagoon", Color::Hex(0x2ccbd8), kWhite, "palm", {"fx/bubble", kWhite, 26}},
    {"volcano", Color::Hex(0x1c2670), Color::Hex(0x9cb4ff), "leafy", {"fx/glow", Color::Hex(0xffb450), 26}},
};

// The suffix ends the template's name, so each must be different.
struct Variation {
  std::string_view suffix;
  bool mirrored = false;
  bool opensChapter = false;  // its sea takes over from the previous chapter's
  bool endsRoad = false;
};

constexpr Variation kVariations[] = {
    {.suffix = ""},
    {.suffix = "-mirrored", .mirrored = true},
    {.suffix = "-first", .opensChapter = true},
    {.suffix = "-last", .endsRoad = true},
};

struct Page {
  std::string Ground() const { return fmt::format("MapPage/{}_{}", chapter->name, layout->name); }
  // Flips only x, to match the mirrored ground: the bay's first node at -50 moves to 50. Whatever
  // stands on the island has to go through here.
  Vec2 Place(Vec2 point) const { return {variation.mirrored ? -point.x : point.x, point.y}; }

  const Chapter* chapter;
  const IslandLayout* layout;
  Variation variation;
};

void BuildSea(Object& root, const Page& page) {
  const float width = Canvas::ScreenSize().x;
  kit::Plate(root, "Sea", {}, "map/white", {width, kPageSize.y + 2 * kSeaOverlap}).Tint(page.chapter->sea);
  // The first chapter has no predecessor, and without the second test chapter - 1 would point
  // before the array.
  if (page.variation.opensChapter && page.chapter != kChapters) {
    // The centre is at (420 - 1280) / 2 - 1 = -431, so the blend covers -641 to -221 and its lower
    // edge meets that of the sea, overlap included.
    const Vec2 place{0, (kSeaBlendHeight - kPageSize.y) / 2 - kSeaOverlap};
    kit::Plate(root, "Blend", place, "map/sea_blend", {width, kSeaBlendHeight}).Tint((page.chapter - 1)->sea);
  }
  BuildWaves(root, page.chapter->air);
}

void BuildIsland(Object& root, const Page& page) {
  auto ground = kit::Plate(root, "Ground", {}, page.Ground(), kPageSize);
  if (page.variation.mirrored) ground.Mirrored();
  BuildBoat(root, page.Place(page.layout->boat), page.chapter->air);
  for (int index = 0; Vec2 place : page.layout->trees) {
    // The index goes up here, so trees alternate from a palm on, and BuildTree gets numbers that
    // start at 1.
    const std::string_view kind = index++ % 2 == 0 ? "palm" : page.chapter->secondTree;
    BuildTree(root, page.Place(place), fmt::format("{}_{}", kind, page.chapter->name), index);
  }
}

// Makes empty, named places without any nodes in them. A level and its decoration share a number,
// counted from "1" up the road: to 6 on the bay and 8 on the ridge.
void BuildSlots(Object& root, const Page& page) {
  Object& elements = kit::Group(root, "elementNodes");
  kit::Group(kit::Group(root, "boxNodes"), "1", page.Place(page.layout->giftBox));
  Object& levels = kit::Group(root, "levelNodes");
  for (const Stop& stop : page.layout->stops) {
    const std::string name = std::to_string(levels.ChildCount() + 1);
    kit::Group(levels, name, page.Place(stop.node));
    kit::Group(elements, name, page.Place(stop.decoration));
  }
}

void BuildPage(Object& root, const Page& page) {
  root.Add<MapPage>().heigh = kPageSize.y;
  BuildSea(root, page);
  BuildIsland(root, page);
  BuildSlots(root, page);

  Object& sky = kit::Group(root, "Sky");
  // The canvas lifts the whole group over the neighbouring pages, so clouds and gulls that cross
  // the page's edge are not cut off.
  sky.Add<Canvas>(SortingLayer::UI, kSkyOrder);
  BuildMotes(sky, page.chapter->motes);
  BuildGulls(sky, page.Place(page.layout->landmark), page.chapter->air);
  BuildDriftingCloud(sky, page.chapter->air);
  if (page.variation.endsRoad) BuildRoadsEnd(sky, page.chapter->air);
}

// Registers 5 chapters × 2 islands × 4 variations = 40 templates, such as
// "Prefabs/MapPage/beach_bay-first". Each function holds its own copy of the page, because the
// loop's is gone by the time a template is built. The pointers in it lead to constants that last
// as long as the program.
const std::vector<TemplateEntry> kPages = [] {
  std::vector<TemplateEntry> entries;
  for (const Chapter& chapter : kChapters) {
    for (const IslandLayout* layout : {&kBay, &kRidge}) {
      for (const Variation& variation : kVariations) {
        const Page page{&chapter, layout, variation};
        entries.emplace_back(fmt::format("Prefabs/{}{}", page.Ground(), variation.suffix),
                             [page](Object& root) { BuildPage(root, page); });
      }
    }
  }
  return entries;
}();

}  // namespace
}  // namespace popcove::map_look
