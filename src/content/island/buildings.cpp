// The five buildings of every island, at every level. Each is put together from the parts of its island's style, and
// stands on its origin.
#include <fmt/core.h>

#include "content/island/styles.h"
#include "content/kit/basics.h"
#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "homeland/island/building_widget.h"

namespace popcove::island_look {
namespace {

// Besides bounding the loop in FileBuildings, this picks out the finishing touches: the designs
// test for it by name but compare with 2, 3 and 4 as plain numbers. Raising it to 6 would take the
// manor's statue and lanterns away from level 5 and give them to level 6.
constexpr int kTopLevel = 5;

// How far up each part the next one stands.
constexpr float kHouseHeight = 66;
constexpr float kStoreyHeight = 52;
constexpr float kTowerHeight = 62;
constexpr float kRingHeight = 33;
constexpr float kLampHeight = 41;
constexpr float kMillHeight = 104;
constexpr float kBowlHeight = 54;
constexpr float kRoofHeight = 66;

// A building that is being put together. Each step answers the point on top of what it added.
struct Site {
  // The picture's name joins part and style, so "house" in the beach style is
  // island/part/house_beach. A new style needs a picture under this pattern for the parts that the
  // designs use.
  kit::Piece<Image> Part(std::string_view part, Vec2 at, float scale = 1) const {
    return Sprite(fmt::format("island/part/{}_{}", part, style), at).Scale(scale);
  }
  kit::Piece<Image> Sprite(const std::string& path, Vec2 at) const {
    auto picture = kit::Picture(body, "Part", at, path);
    // With the pivot stored in the sprite, the given point is where the part's own foot or hub
    // lands, not the middle of its picture. The popcove:: is needed, as a bare Sprite in here
    // would name this member function.
    return picture.Pivot(popcove::Sprite(path).Pivot());
  }
  // Only y moves, by the part's height at its own scale: a house of 66 at scale 1.1 on the origin
  // answers y 72.6. The height has to belong to the part, or the next one floats or sinks.
  Vec2 Stack(std::string_view part, float height, Vec2 at, float scale = 1) const {
    Part(part, at, scale);
    return at + Vec2{0, height * scale};
  }
  Vec2 Roof(Vec2 at, float scale) const { return Stack("roof", kRoofHeight, at, scale); }
  void Shed(Vec2 at, float scale) const { Roof(Stack("house", kHouseHeight, at, scale), scale); }
  void Flag(Vec2 at) const { Part("flag", at).Add<ClipPlayer>(Clip().ScaleX("", Swing(1, 0.75f, 0.9f)).Looping()); }
  // Only the place is mirrored; both pictures face the same way.
  void Pair(std::string_view part, Vec2 right) const {
    Part(part, right);
    Part(part, {-right.x, right.y});
  }

  Object& body;
  // A view, not a copy: it points into kStyles, which lasts as long as the program.
  std::string_view style;
  int level;
};

// Parts are added from back to front, so the towers of level 4 and up stand behind the house. The
// top point is carried along: at level 3 the house ends at 72.6, the storey reaches from 76.6 to
// 139 and the roof ends at 205, which is also where the statue of level 5 stands.
void Manor(const Site& site) {
  if (site.level >= 4) {
    for (float x : {-82.0f, 82.0f}) {
      Vec2 top = site.Stack("tower", kTowerHeight, {x, 4}, 0.8f);
      if (site.level == kTopLevel) top = site.Stack("ring", kRingHeight, top, 0.8f);
      top = site.Roof(top, 0.48f);
      if (site.level == kTopLevel) site.Flag(top);
    }
  }
  const float scale = site.level == 1 ? 0.8f : 1.1f;
  Vec2 top = site.Stack("house", kHouseHeight, {}, scale);
  if (site.level >= 3) top = site.Stack("storey", kStoreyHeight, top + Vec2{0, 4}, 1.2f);
  top = site.Roof(top, site.level >= 3 ? 1 : scale);
  if (site.level >= 2) site.Pair("flowers", {56, -8});
  if (site.level == kTopLevel) {
    site.Sprite("island/statue", top).Scale(0.8f);
    site.Pair("lantern", {112, -10});
  }
}

void Lighthouse(const Site& site) {
  if (site.level >= 3) site.Shed({48, 4}, site.level >= 4 ? 0.62f : 0.48f);
  float scale = site.level == 1 ? 0.8f : 1;
  // From level 3 the tower steps 14 to the left, to make room for the shed on its right.
  Vec2 top = site.Stack("tower", kTowerHeight, {site.level >= 3 ? -14.0f : 0, 0}, scale);
  // There is one ring fewer than the level. The scale shrinks only after a ring is placed, so the
  // first is as wide as the tower: at level 4 the rings have scales 1, 0.92 and about 0.85.
  for (int ring = 1; ring < site.level; ++ring, scale *= 0.92f) top = site.Stack("ring", kRingHeight, top, scale);
  const Vec2 light = top + Vec2{0, 22};
  site.Roof(site.Stack("lamp", kLampHeight, top + Vec2{0, 2}, 0.9f), 0.42f);
  // Added after the lamp and its roof, so that the light lies over them.
  kit::Glow(site.body, "Light", light, 60 + 22.0f * site.level)
      .Add<ClipPlayer>(Clip().Alpha("", Swing(0.1f, 0.75f, 2.4f)).Looping());
  if (site.level >= 4) site.Part("flowers", {-54, -6});
  if (site.level == kTopLevel) site.Part("lantern", {80, -12});
}

void Windmill(const Site& site) {
  constexpr float kSecondsATurn = 9;
  const float scale = 0.5f + 0.12f * std::min(site.level, 4);
  // At the top level the mill stands at 62, on a house with a storey. Those two are added after it
  // and hide its foot. The house is squashed to 0.72 of its height, about 48, which is where the
  // storey begins.
  const Vec2 foot = site.level == kTopLevel ? Vec2{0, kHouseHeight - 4} : Vec2{};
  if (site.level == 4) site.Shed({52, 4}, 0.55f);
  const Vec2 top = site.Stack("mill", kMillHeight, foot, scale);
  if (site.level == kTopLevel) {
    site.Part("storey", {0, 48}, 1.05f);
    site.Part("house", {}).Self().LocalScale({1.1f, 0.72f});
  }
  const Vec2 peak = site.Roof(top, 0.58f * scale);
  if (site.level == kTopLevel) site.Flag(peak);
  // The hub sits at the mill's top, in front of the roof. A whole turn at an even pace ends at the
  // angle where it began, so the loop shows no jump.
  site.Part("sails", top, 0.36f + 0.13f * site.level)
      .Rotated(20)
      .Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {kSecondsATurn, -360, Ease::Linear}}).Looping());
  if (site.level >= 3) site.Part("flowers", {-56, -6});
}

void Fountain(const Site& site) {
  const float scale = std::min(0.5f + 0.14f * site.level, 1.05f);
  if (site.level == kTopLevel) site.Pair("lantern", {84, 26});
  Vec2 top = site.Stack("basin", 24, {}, scale);
  // The top climbs only over bowls that the level has, so the spray below leaves from the highest
  // one. At level 3, with scale 0.92, it goes from 22 on the basin to about 72 and then about 106.
  if (site.level >= 2) top = site.Stack("bowl", kBowlHeight, top, scale);
  if (site.level >= 3) top = site.Stack("bowl", kBowlHeight, top, 0.68f * scale);
  if (site.level == kTopLevel) top = site.Stack("bowl", kBowlHeight, top, 0.46f);
  kit::Group(site.body, "Spray", top)
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/droplet"},
                                   .rate = 16,
                                   .loops = true,
                                   .life = 0.75f,
                                   .direction = {72, 108},
                                   .speed = {150, 190},
                                   .gravity = 480,
                                   .size = {8, 13},
                                   .colors = {Color::Hex(0xc4f2ff)}});
  if (site.level >= 4) {
    site.Sprite("island/statue", top).Scale(0.85f);
    site.Pair("flowers", {72, -10});
  }
}

void Ship(const Site& site) {
  const float scale = 0.45f + 0.12f * site.level;
  // Both the mast's foot and its height are given for a ship of scale 1 and shrink with it, so the
  // masts keep their places on the hull.
  auto mast = [&](float x, float height) { return site.Stack("sail", 140, Vec2{x, 34} * scale, height * scale); };
  if (site.level == kTopLevel) mast(-66, 0.8f);
  const Vec2 masthead = mast(site.level >= 4 ? -10 : 4, site.level == 1 ? 0.7f : 1.1f);
  if (site.level >= 3) site.Flag(masthead);
  if (site.level >= 4) mast(48, 0.8f);
  // The hull comes after the masts, so that it covers their feet.
  site.Part("hull", {}, scale);
  site.body.Add<ClipPlayer>(Clip().Rotate("", Swing(-2, 2, 4)).MoveY("", Swing(0, 4, 4, 2)).Looping());
}

// By building number, from 1.
constexpr void (*kDesigns[])(const Site&) = {Manor, Lighthouse, Windmill, Fountain, Ship};

void Plume(Object& layer, Vec2 at, const char* picture, Color color, float size, float life) {
  kit::Group(layer, "Plume", at)
      .Add<ParticleSystem>(Emitter{.pictures = {picture},
                                   .burst = 1,
                                   .rate = 5 / life,
                                   .loops = true,
                                   .life = life,
                                   .box = {18, 4},
                                   .direction = {76, 96},
                                   .speed = {40, 62},
                                   .size = size,
                                   .sizeOverLife = {0.6f, 1, 1.2f},
                                   .colors = {color}});
}

// A hole, rubble and smoke; then a second hole and fire.
void AddDamage(Object& root, Object& body, int level) {
  auto& damage = root.Add<BuildingDamage>();
  damage.body = body;
  const float scale = 0.6f + 0.08f * level;
  Object& battered = kit::Group(root, "Battered").Scale(scale).Hidden();
  Plume(battered, {18, 60}, "fx/puff", Color::Hex(0x5c5460), 52, 1.9f);
  kit::Picture(battered, "Cracks", {18, 36}, "island/cracks", 66);
  kit::Picture(battered, "Rubble", {0, 4}, "island/rubble");
  Object& burning = kit::Group(root, "Burning").Scale(scale).Hidden();
  kit::Picture(burning, "Cracks", {-22, 30}, "island/cracks", 52).Rotated(70);
  Plume(burning, {-26, 80}, "fx/puff", Color::Hex(0x3c343c), 60, 2.2f);
  for (Vec2 at : {Vec2{-26, 48}, {24, 62}}) Plume(burning, at, "fx/flame", kWhite, 34, 0.55f);
  // Milder damage comes first. Both groups start hidden and hang beside the body, not in it, so a
  // ship's rocking does not move them.
  damage.layers = {battered, burning};
}

std::vector<TemplateEntry> FileBuildings() {
  std::vector<TemplateEntry> entries;
  for (int island = 0; island < std::ssize(kStyles); ++island) {
    for (int building = 0; building < std::ssize(kDesigns); ++building) {
      for (int level = 1; level <= kTopLevel; ++level) {
        // Names count from 1 while the indices count from 0: Buildings/3/2_4 is the cliffs'
        // lighthouse at level 4. The builder runs after the loops have ended, so it must hold
        // copies of the counters, not references.
        entries.emplace_back(fmt::format("Buildings/{}/{}_{}", island + 1, building + 1, level), [=](Object& root) {
          kit::Plate(root, "Shadow", {8, -2}, "kit/shadow", {110 + 20.0f * level, 50});
          Object& body = kit::Group(root, "Body");
          kDesigns[building]({body, kStyles[island].name, level});
          AddDamage(root, body, level);
        });
      }
    }
  }
  return entries;
}

// Filled during static initialisation, so FileBuildings may lean only on tables that are ready by
// then; kStyles and kDesigns are, being constexpr.
const std::vector<TemplateEntry> kBuildings = FileBuildings();

}  // namespace
}  // namespace popcove::island_look
