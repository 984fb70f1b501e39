/*
 * Builds the scenery that moves by itself on the map, and the bank of clouds that covers the view
 * and parts. The tree rig and the cloud cover are registered under names when the program starts.
 * The other builders are plain functions that hang new children on the page they are given and
 * keep nothing between calls. Movement is set up once, as looping clips, rig animations or
 * particle emitters, so no code here runs per frame. Clips address children by name, so a child
 * and its track must be renamed together.
 */
#include "content/map/nature.h"

#include "content/kit/basics.h"
#include "content/map/layouts.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "map/levels/map_life.h"

namespace popcove::map_look {
namespace {

// The skin's name completes the picture's path: "palm_beach" shows "map/tree_palm_beach". Pages
// ask for a palm in every chapter and a leafy tree in three, which makes these eight. A new
// chapter needs its skins added here.
RigDesign DesignTree() {
  RigDesign tree;
  tree.Part("tree", "map/tree_{skin}");
  for (const char* skin : {"palm_beach", "palm_jungle", "palm_cliffs", "palm_lagoon", "palm_volcano", "leafy_jungle",
                           "leafy_cliffs", "leafy_volcano"})
    tree.Skin(skin, skin);
  tree.Animation("tree-into", Clip().Squash("tree", {{0, {1.1f, 0.7f}}, {0.5f, {1, 1}, Ease::OutBack}}));
  // Both tracks last 4 s and end where they began, so the loop has no jump.
  tree.Animation(
      "tree-stand",
      Clip().Rotate("tree", {{0, 0}, {1, 2.2f}, {3, -2.2f}, {4, 0}}).ScaleY("tree", Swing(1, 1.02f, 4, 2)).Looping());
  return tree.StartWith("tree-stand");
}

const RigEntry kTree("Rigs/MapTree", DesignTree());

// Banks in two columns, which part in the middle. The lowest leave the bridge and the first steps of the road in view.
void BuildCloudCover(Object& root) {
  constexpr int kRows = 6;
  constexpr float kRowHeight = 200;
  constexpr float kLowestRow = -400;
  constexpr float kColumnWidth = 440;
  constexpr float kPartTime = 0.7f;

  root.Add<Canvas>(SortingLayer::UI, kSkyOrder);
  // Enough columns to reach the side of the screen, with a fifth of a column to spare. A width of
  // 1080 gives 540 / 440 + 0.2 = 1.43, so two columns in each half.
  const int columns = static_cast<int>(std::ceil(Canvas::ScreenSize().x / 2 / kColumnWidth + 0.2f));
  Clip drift;
  Clip part;
  for (const auto& [name, side] : {std::pair{"Left", -1.0f}, {"Right", 1.0f}}) {
    Object& half = kit::Group(root, name);
    // Goes from the top row down and from the outer column in, so the low, inner banks are added
    // last.
    for (int row = kRows - 1; row >= 0; --row) {
      for (int column = columns - 1; column >= 0; --column) {
        // Odd rows start 80 nearer the middle, which staggers the banks, and the two halves differ
        // by 48 in height. On the right, row 0 and column 1 give x = 230 + 440 = 670 and y = -400
        // + 24 - 50 = -426.
        const Vec2 place{side * (row % 2 == 0 ? 230 : 150) + side * column * kColumnWidth,
                         kLowestRow + row * kRowHeight + side * 24 - column * 50};
        kit::Picture(half, "Bank", place, "map/cloud_bank");
      }
    }
    drift.MoveX(name, Swing(0, side * 22, 7));
    // The move alone would not clear a wide screen: an inner bank at 150 ends only at 630. The
    // fade ends at the same 0.7 s and hides what is left.
    part.MoveX(name, {{0, 0}, {kPartTime, side * 480, Ease::InQuad}});
    part.GroupAlpha(name, {{0.25f, 1}, {kPartTime, 0}});
  }
  root.Add<Animator>().Default("idel", drift.Looping()).State("out", part);
}

const TemplateEntry kClouds("Prefabs/Clouds", BuildCloudCover);

}  // namespace

void BuildWaves(Object& page, Color tint) {
  constexpr Vec2 kPlaces[] = {{-170, 605},  {160, 612},  {400, 470},  {-410, 230}, {430, 20},
                              {-430, -210}, {400, -340}, {170, -615}, {-160, -618}};
  constexpr float kSwell = 4;
  // The wave slides one way and jumps back from 14 to -14 when the loop restarts. Its alpha is 0
  // at that moment, so the jump does not show.
  const Clip swell = Clip().Alpha("", Swing(0, 0.7f, kSwell)).MoveX("", {{0, -14}, {kSwell, 14}}).Looping();
  Object& waves = kit::Group(page, "Waves");
  for (Vec2 place : kPlaces) {
    auto& player = kit::Picture(waves, "Wave", place, "map/wave").Tint(tint).Add<Animator>().Default("swell", swell);
    // The count already includes this wave, so speeds run from 0.78 for the first to 1.42 for the
    // ninth and the waves drift out of step.
    player.Speed("swell", 0.7f + 0.08f * waves.ChildCount());
  }
}

void BuildBoat(Object& page, Vec2 place, Color tint) {
  // A sibling of the boat rather than its child, so it lies still while the boat rocks.
  kit::Picture(page, "Wake", place - Vec2{0, 32}, "map/wave").Tint(tint).Alpha(0.8f);
  kit::Picture(page, "Boat", place, "MapElement/boat_c", 76)
      .Tint(tint)
      .Add<ClipPlayer>(Clip().Rotate("", Swing(-5, 5, 3.6f)).MoveY("", Swing(0, 4, 3.6f, 2)).Looping());
}

void BuildTree(Object& page, Vec2 place, std::string_view skin, int number) {
  // The size depends on the remainder by 3: numbers 1, 2 and 3 give 1.0, 0.9 and 1.1, then it
  // repeats. The pace keeps growing with the number, to 1.25 for number 5.
  auto tree = kit::Group(page, "Tree", place).Scale(1.1f - 0.1f * (number % 3));
  auto& rig = tree.Add<Rig>("Rigs/MapTree", skin);
  rig.FlipX(place.x > 0);
  rig.Speed(0.8f + 0.09f * number);
  tree.Add<MapTree>();
}

void BuildMotes(Object& page, const Motes& motes) {
  // Two a second, living 4 to 6 s, keep about ten in the air. The colours over life start and end
  // transparent, so none pops in or out.
  kit::Group(page, "Motes")
      .Add<ParticleSystem>(Emitter{.pictures = {motes.picture},
                                   .rate = 2,
                                   .loops = true,
                                   .life = {4, 6},
                                   .box = {720, 1200},
                                   .direction = {20, 80},
                                   .speed = {14, 30},
                                   .size = {motes.size * 0.7f, motes.size},
                                   .rotation = {0, 360},
                                   .spin = {-40, 40},
                                   .colors = {motes.color},
                                   .colorOverLife = {kTransparent, kWhite, kWhite, kWhite, kTransparent}});
}

void BuildGulls(Object& page, Vec2 circled, Color tint) {
  constexpr float kLap = 14;
  auto flock = kit::Group(page, "Gulls", circled + Vec2{0, 200});
  kit::Picture(flock, "Lead", {}, "map/gull").Tint(tint);
  kit::Picture(flock, "Wing", {38, 22}, "map/gull", 38).Tint(tint);
  // The path closes after one lap of 14 s. Whole numbers of wing beats, 16 and 19, let the loop
  // close as well, and being different they keep the two birds from flapping together.
  flock.Add<ClipPlayer>(Clip()
                            .MoveX("", Swing(-110, 70, kLap))
                            .MoveY("", Swing(0, 36, kLap, 3))
                            .ScaleY("Lead", Swing(1, 0.35f, kLap, 16))
                            .ScaleY("Wing", Swing(0.35f, 1, kLap, 19))
                            .Looping());
}

void BuildDriftingCloud(Object& page, Color tint) {
  // Thin enough to read a level through.
  constexpr float kOpacity = 0.7f;
  auto cloud = kit::Group(page, "Cloud");
  // Both looks of the cloud, rain and plain, start hidden, and CloudMovement gets a reference to
  // each.
  auto rain = kit::Group(cloud, "Rain").Hidden();
  kit::Group(rain, "Drops", {0, -30})
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/droplet"},
                                   .rate = 14,
                                   .loops = true,
                                   .box = {140, 0},
                                   .direction = 270,
                                   .speed = 170,
                                   .size = 9,
                                   .colors = {Color::Hex(0xbfe8ff)}});
  kit::Picture(rain, "Image", {}, "map/cloud_rain").Alpha(kOpacity);

  auto& movement = cloud.Add<CloudMovement>();
  movement.rainCloud = rain;
  movement.normalCloud = kit::Picture(cloud, "Plain", {}, "map/cloud_1").Tint(tint).Alpha(kOpacity).Hidden();
  movement.normalCouldSprits = {Sprite("map/cloud_1"), Sprite("map/cloud_2")};
}

void BuildRoadsEnd(Object& page, Color tint) {
  // Centred on the page's top edge, at y = 640, so the clouds reach over it.
  auto banks = kit::Group(page, "RoadsEnd", {0, kPageSize.y / 2});
  for (Vec2 place : {Vec2{-400, 10}, {400, 20}, {0, -50}})
    kit::Picture(banks, "Bank", place, "map/cloud_bank").Tint(tint);
  banks.Add<ClipPlayer>(Clip().MoveX("", Swing(-14, 14, 7)).Looping());
}

}  // namespace popcove::map_look
