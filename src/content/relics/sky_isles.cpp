// The relic map: five isles that float one above the other, from the morning clouds up to the stars.
#include <fmt/core.h>

#include "content/main_screen/side_button.h"
#include "content/relics/building.h"
#include "content/relics/relic_look.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/clip_player.h"
#include "homeland/relics/relic_map.h"

namespace popcove::relic_look {
namespace {

// The content has its pivot in the middle, so it reaches 1950 up and down from there. The lowest
// site is at -1290 and the fifth at -1290 + 4 * 690 = 1470, which leaves room at both ends.
constexpr float kHeight = 3900;
constexpr float kSiteGap = 690;
constexpr float kSiteSway = 62;
constexpr float kFirstSite = -1290;
// From a relic's middle.
constexpr Vec2 kIsle{0, -225};

// Even sites stand left of the middle and odd ones right: index 0 gives (-62, -1290), index 1
// gives (62, -600).
Vec2 SitePlace(int index) { return {index % 2 == 0 ? -kSiteSway : kSiteSway, kFirstSite + index * kSiteGap}; }

// The reach counts to either side, so a reach of 34 makes a path 68 long. A reach of 0 keeps that
// axis still.
void Drift(Object& object, Vec2 reach, float seconds) {
  object.Add<ClipPlayer>(
      Clip().MoveX("", Swing(-reach.x, reach.x, seconds)).MoveY("", Swing(-reach.y, reach.y, seconds)).Looping());
}

// What is added later lies in front, so the backdrop comes first and the clouds last.
void BuildSky(Object& content) {
  kit::Plate(content, "Sky", {}, "relic/sky", {}).Stretch();
  kit::Picture(content, "Stars", {0, 1400}, "relic/stars", Vec2{1100, 1100});
  Twinkle(content, {0, 1450}, {900, 1000}, 5);
  kit::Rays(content, "Sunbeams", {300, -1180}, 1000).Alpha(0.3f);
  kit::Glow(content, "Sun", {300, -1180}, 520, kWhite);

  // The higher the clouds, the more of the dusk they take on.
  constexpr int kClouds = 14;
  for (int i = 0; i < kClouds; ++i) {
    const float height = static_cast<float>(i) / kClouds;
    // Clouds alternate between right and left, at 250, 320 or 390 from the middle. The first is at
    // (250, -1560). For the last, i = 13, height is 13 / 14, or about 0.93, which puts it at about
    // (-320, 1226); height never reaches 1.
    const Vec2 place{(i % 2 == 0 ? 1.0f : -1.0f) * (250.0f + 70 * (i % 3)), -1560 + height * 3000};
    const bool isBank = i % 3 == 0;
    auto cloud = kit::Picture(content, "Cloud", place, isBank ? "map/cloud_bank" : "map/cloud_1", isBank ? 520 : 280);
    // Alpha falls with height, from 0.85 for the lowest cloud to about 0.34 for the highest, so
    // that the stars show through.
    cloud.Tint(Lerp(kWhite, Color::Hex(0xe6a8f0), height).WithAlpha(0.85f - 0.55f * height));
    // The remainder is taken before the product, so the times run 11, 13, 15, 17 and start again.
    // Neighbours thus don't drift in step.
    Drift(cloud, {34, 0}, 11.0f + i % 4 * 2);
  }
  // The first entry names its type and the others take it over. The y of a bank also sets its
  // pace: 60 gives 11 seconds, 90 gives 12.
  for (Vec2 place : {Vec2{-380, 60}, {380, 90}, {0, 10}})
    Drift(kit::Picture(content, "Bank", place, "map/cloud_bank").Anchor(kit::kBottom), {16, 0}, 9 + place.y / 30);
}

// Rocks that lead up from an isle to the next, on the side that it leaves free.
void BuildSteps(Object& content, int index) {
  // A site left of the middle has its steps on the right, and the other way round. Multiplying by
  // {side, 1} mirrors the x offset and leaves the height alone. For index 0 the first step is at
  // (-62 + 366, -1290 - 50) = (304, -1340). Each further rock is smaller and drifts half a second
  // slower.
  const Vec2 site = SitePlace(index);
  const float side = site.x < 0 ? 1 : -1;
  float seconds = 3.2f;
  for (const auto& [offset, size] : {std::pair{Vec2{366, -50}, 104.0f}, {{322, 70}, 84.0f}, {{372, 178}, 68.0f}}) {
    Drift(kit::Picture(content, "Step", site + offset * Vec2{side, 1}, "relic/step", size), {0, 7}, seconds);
    seconds += 0.5f;
  }
}

// The map's arrays count from 0, but object names, pictures and the text given to the rig count
// from 1: index 0 fills buildBottomPos[0] with "Site1" and uses "relic/isle_1".
void BuildSite(AncientMap& map, Object& content, int index) {
  const int relic = index + 1;
  const Vec2 place = SitePlace(index);
  auto isle = kit::Picture(content, fmt::format("Isle{}", relic), place + kIsle, fmt::format("relic/isle_{}", relic));
  // The spray is a child of the isle, so its position counts from the isle's middle, which lies
  // 225 below the relic's.
  kit::Group(isle, "Spray", {-196, -140})
      .Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle", "dot"},
                                   .rate = 9,
                                   .loops = true,
                                   .life = {0.9f, 1.4f},
                                   .box = {36, 200},
                                   .direction = 270,
                                   .speed = {90, 150},
                                   .size = {8, 18},
                                   .colorOverLife = {kTransparent, kWhite, kTransparent}});
  // The site hangs on the content and not on the isle, so it stands at the relic's own place,
  // without the kIsle offset.
  auto bottom = kit::Group(content, fmt::format("Site{}", relic), place);
  map.buildBottomPos[index] = bottom;
  map.anims[index] = kit::Group(bottom, "Ruin").Add<Rig>("Rigs/RelicRuin", std::to_string(relic));
  map.animNames[index] = "restore";
}

void BuildLandscape(AncientMap& map, Object& root) {
  auto scroll = kit::ScrollArea(root, "Scroll View", {}, {}, {0, kHeight});
  scroll.Stretch();
  scroll->elastic = false;
  map.scroll = scroll;
  Object& content = scroll.content.Pivot({0.5f, 0.5f});
  content.Anchors({kit::kLeft, kit::kRight});

  BuildSky(content);
  // Isles are added from the top down, so a lower isle and its relic lie in front of the steps and
  // the isle above. The topmost has no next isle and gets no steps.
  for (int i = AncientMap::ANCIENTMAXCOUNT - 1; i >= 0; --i) {
    if (i + 1 < AncientMap::ANCIENTMAXCOUNT) BuildSteps(content, i);
    BuildSite(map, content, i);
  }
  // These places come in a loop of their own, after all the sites, so that whatever is put there
  // lies in front of every isle.
  for (int i = 0; i < AncientMap::ANCIENTMAXCOUNT; ++i)
    map.buildTopPos[i] = kit::Group(content, fmt::format("Top{}", i + 1), SitePlace(i));
}

// Reads map.scroll and map.buildBottomPos, so BuildLandscape must have filled both before.
void BuildArrow(const AncientMap& map, Object& root) {
  auto button = kit::Group(root, "Arrow", {-70, 0}, {110, 110}).Anchor(kit::kRight);
  auto& arrow = button.Add<AncientMapArrow>();
  arrow.pointer = kit::Group(button, "Pointer");
  // The tip sits 70 above the middle of its group, so turning "Pointer" carries it round the
  // plate. The plate is added later and covers the inner part of that circle.
  kit::Picture(*arrow.pointer, "Tip", {0, 70}, "icon/play", 48)
      .Rotated(90)
      .Add<ClipPlayer>(Clip().MoveY("", Swing(0, 10, 0.9f)).Looping());
  kit::Picture(button, "Plate", {}, "kit/round_green", 104);
  kit::Picture(button, "Icon", {0, 4}, "tab/relics", 72);
  arrow.countTxt = kit::Badge(button, "Count", {-40, 34}).count;
  kit::Tappable(button);

  arrow.scroll = map.scroll;
  // Below the help button, with room for the pointer to swing above the plate.
  arrow.offsetUp = 440;
  arrow.offsetBottom = 220;
  for (int i = 0; i < AncientMap::ANCIENTMAXCOUNT; ++i) arrow.arrowDatas.push_back({i + 1, map.buildBottomPos[i]});
}

// The AncientMap component comes first, because the builders after it store their pieces in its
// fields. The buttons and the counter come after the landscape and stay in front of it, outside
// the scrolled content.
void BuildRelicMap(Object& root) {
  root.Stretch();
  auto& map = root.Add<AncientMap>();
  map.anicentBuilding = Template("Anicent_Building", BuildBuilding);
  BuildLandscape(map, root);
  BuildArrow(map, root);

  auto progress = kit::Counter(root, "Progress", {-112, -132}, "item/chip", {}, 184);
  progress.Anchor(kit::kTop);
  map.textMapProgress = progress.value;
  auto album = SideButton(root, "Album", "item/photo", "Album", kit::kPurple);
  map.albumBtn = album.Anchor(kit::kTopRight).At({-70, -190});
  map.albumRed = album.redDot;
  map.buttonReturn = kit::RoundButton(root, "Return", {60, -190}, kit::kBlue, "icon/back", 84).Anchor(kit::kTopLeft);
  map.tipsBtn = kit::RoundButton(root, "Tips", {-70, -330}, kit::kBlue, "icon/help", 84).Anchor(kit::kTopRight);
}

const TemplateEntry kRelicMap("Prefabs/AncientMap", BuildRelicMap);

}  // namespace
}  // namespace popcove::relic_look
