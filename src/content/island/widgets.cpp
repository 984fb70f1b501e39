// What surrounds a building's model, the holes of a steal, and the effects of both.
#include "content/kit/kit.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/clip_player.h"
#include "homeland/island/building_hole.h"
#include "homeland/island/building_widget.h"

namespace popcove {
namespace {

// Buildings stand on their origin, so without this lift the effects would go off at their feet.
constexpr Vec2 kMiddle{0, 70};  // of a building
// Has to outlast the slowest effect below, or it would be cut short: the blocked shield has faded
// only after 1.5 seconds.
constexpr float kEffectLife = 2;
constexpr Color kDust = Color::Hex(0xfff0d8);

// The size given is the largest one, and the smallest is 0.6 of it: 90 gives puffs from 54 to 90.
void Burst(Object& parent, Vec2 at, const char* picture, int count, float size, Color color) {
  kit::Group(parent, "Burst", at)
      .Add<ParticleSystem>(Emitter{.pictures = {picture},
                                   .burst = count,
                                   .life = {0.5f, 0.9f},
                                   .speed = {200, 480},
                                   .gravity = 400,
                                   .drag = 2.5f,
                                   .size = {size * 0.6f, size},
                                   .spin = {-300, 300},
                                   .colors = {color}});
}

void ThrowCoins(Object& parent, Vec2 at) { GoldBurst(parent, at).Scale(0.65f)->Play(); }

void BuildFinishedEffect(Object& root) {
  Burst(root, kMiddle, "fx/puff", 10, 90, kDust);
  Burst(root, kMiddle, "fx/star", 16, 40, kit::kSunlight);
  // The effect removes itself, so whoever sets it off has nothing to clean up.
  root.Destroy(kEffectLife);
}

void BuildHitEffect(Object& root) {
  Burst(root, kMiddle, "fx/puff", 10, 100, Color::Hex(0x8c8088));
  Burst(root, kMiddle, "fx/shard", 14, 34, Color::Hex(0xc27c38));
  // The blast starts to fade at 0.2, while it is still growing until 0.3, and is gone at 0.5. The
  // coins and shards fly on until the root is destroyed.
  kit::Picture(root, "Blast", kMiddle, "fx/explosion", 260)
      .Add<ClipPlayer>(Clip().Scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutCubic}}).Alpha("", {{0.2f, 1}, {0.5f, 0}}));
  ThrowCoins(root, kMiddle);
  root.Destroy(kEffectLife);
}

void BuildBlockedEffect(Object& root) {
  Burst(root, kMiddle, "fx/spark", 18, 50, Color::Hex(0xbfe8ff));
  // The shield springs up in a quarter of a second, shakes until 0.6 as if struck, then holds
  // still until it fades between 1.2 and 1.5.
  kit::Picture(root, "Shield", kMiddle, "item/shield", 190)
      .Add<ClipPlayer>(Clip()
                           .Scale("", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}})
                           .Rotate("", {{0.2f, 0}, {0.3f, 9}, {0.45f, -6}, {0.6f, 0}})
                           .Alpha("", {{1.2f, 1}, {1.5f, 0}}));
  root.Destroy(kEffectLife);
}

Object& BuildWorks(Object& root) {
  auto works = kit::Group(root, "Works", kMiddle);
  kit::Group(works, "Dust")
      .Add<ParticleSystem>(Emitter{.pictures = {"fx/puff"},
                                   .burst = 10,
                                   .rate = 34,
                                   .loops = true,
                                   .box = {130, 130},
                                   .speed = {20, 70},
                                   .size = {80, 120},
                                   .sizeOverLife = {0.6f, 1, 1.1f},
                                   .spin = {-80, 80},
                                   .colors = {kDust, kWhite}});
  // The pivot near the lower end of the picture makes the hammer swing from its handle instead of
  // spinning about its middle.
  kit::Picture(works, "Left", {-84, -20}, "island/hammer").Pivot({0.5f, 0.1f});
  kit::Picture(works, "Right", {84, 10}, "island/hammer").Pivot({0.5f, 0.1f});
  // The clip finds the hammers by name, so Left and Right must match the pictures above. The right
  // one runs the mirror image of the left one's swing backwards, from 60 to -10, so that the two
  // strike in turn.
  works.Add<ClipPlayer>(Clip().Rotate("Left", Swing(10, -60, 0.36f)).Rotate("Right", Swing(60, -10, 0.36f)).Looping());
  return works.Hidden();
}

void BuildBuildingWidget(Object& root) {
  auto& widget = root.Add<IslandBuilding>();
  auto star = kit::Picture(root, "Level", {-92, -14}, "item/star", 62);
  // A child of the star, so the number moves and hides with it.
  widget.levelTxt = kit::Title(star, "Text", {0, -3}, {48, 32}).FontSize(22);
  widget.damageLevelTxt = kit::Title(root, "Damage", {92, -4}, {60, 44})
                              .FontSize(34)
                              .Tint(Color::Hex(0xff7a80))
                              .Outline(kit::kRed)
                              .Hidden();
  // Hidden as a whole: dust and hammers appear together when this one node is shown.
  widget.buildingObj = BuildWorks(root);

  auto target = kit::Group(root, "attackBtn", kMiddle, {150, 170});
  widget.attackBtn = kit::Tappable(target).Hidden();
  // The pulse is on the picture, not on the group around it, so the area that takes the tap keeps
  // its size. Hiding the button hides the sight too.
  kit::Picture(target, "Sight", {}, "island/target")
      .Add<ClipPlayer>(Clip().Scale("", Swing(0.88f, 1.06f, 1)).Rotate("", Swing(-8, 8, 1)).Looping());
  // These three are recipes: nothing of an effect exists until one is made from its template, and
  // a building can play the same one again and again.
  widget.finishedEffect = Template("Finished", BuildFinishedEffect);
  widget.hitEffect = Template("Hit", BuildHitEffect);
  widget.blockedEffect = Template("Blocked", BuildBlockedEffect);
}

// Unlike the effects of a building, neither this nor the treasure destroys itself, so the opened
// pit stays to be seen.
void BuildEmptyPit(Object& root) {
  kit::Picture(root, "Pit", {}, "island/pit");
  Burst(root, {}, "fx/puff", 5, 50, kDust);
}

void BuildTreasure(Object& root) {
  // The same pit in the same place as under the shovel, so that nothing jumps when the digging
  // gives way to the result.
  kit::Picture(root, "Pit", {}, "island/pit");
  kit::Picture(root, "Coins", {0, 24}, "item/gold_pile_3", 104)
      .Add<ClipPlayer>(Clip().Scale("", {{0, 0}, {0.35f, 1, Ease::OutBack}}));
  ThrowCoins(root, {0, 20});
}

void BuildHole(Object& root) {
  auto& hole = root.Add<IslandBuildingHole>();
  auto spot = kit::Group(root, "findBtn", {}, {124, 100});
  hole.findBtn = kit::Tappable(spot);
  auto mark = kit::Picture(spot, "Mark", {}, "island/mark");
  // Only the mark pulses; the spot that takes the tap stays at 124 by 100.
  mark.Add<ClipPlayer>(Clip().Scale("", Swing(0.94f, 1.06f, 1.1f)).Looping());
  hole.tagObj = mark;

  auto digging = kit::Group(root, "Digging");
  kit::Picture(digging, "Pit", {}, "island/pit");
  kit::Picture(digging, "Shovel", {6, -4}, "island/shovel").Pivot({0.5f, 0.1f});
  kit::Group(digging, "Sand")
      .Add<ParticleSystem>(Emitter{.pictures = {"disc"},
                                   .rate = 30,
                                   .loops = true,
                                   .direction = {60, 130},
                                   .speed = {200, 340},
                                   .gravity = 1000,
                                   .size = {7, 15},
                                   .colors = {Color::Hex(0xf7d08a), Color::Hex(0xa8702c)}});
  // Turn and lift share the time of 0.33, so they stay in step: the shovel is at -8 when low and
  // at -42 when raised by 20. A different time for one of them would make the digging look loose.
  digging.Add<ClipPlayer>(
      Clip().Rotate("Shovel", Swing(-8, -42, 0.33f)).MoveY("Shovel", Swing(0, 20, 0.33f)).Looping());
  // Pit, shovel and sand start hidden under one node, so the hole shows just its mark at first.
  hole.findingObj = digging.Hidden();
  hole.treasure = Template("Treasure", BuildTreasure);
  hole.emptyPit = Template("EmptyPit", BuildEmptyPit);
}

const TemplateEntry kBuilding("Prefabs/IslandBuilding", BuildBuildingWidget);
const TemplateEntry kHole("Prefabs/IslandBuildingHole", BuildHole);

}  // namespace
}  // namespace popcove
