// The reward display with its box, its icons and its counters.
#include "content/kit/kit.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "ui/reward/my_item.h"
#include "ui/reward/reward_box.h"
#include "ui/reward/reward_counters.h"
#include "ui/reward/reward_item.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

// Must follow the "open_1" clip of the box rig, whose last key is at 1.2 s: the confetti then
// flies just after the shaking, as the lid comes off. Change both together.
constexpr float kLidOffTime = 1.25f;

// The glow comes before the icon and so lies behind it. The twinkle is a child of the glow, so
// hiding item.light hides both.
void BuildRewardItem(Object& root) {
  root.Size({170, 200});
  auto& item = root.Add<RewardItem>();
  auto light = kit::Glow(root, "light", {}, 230);
  item.light = light;
  Twinkle(light, {}, {150, 150}, 3);
  item.iconImg = kit::Picture(root, "Icon", {}, "item/gold", 150);
  item.countTxt = kit::Title(root, "Text", {0, -84}, {166, 56}).FontSize(44);
}

// The outer object takes the taps with its 300 by 300 area, and the rig inside is scaled alone, so
// its size doesn't change that area or the effects. The coins wait for a call through goldEff,
// while the confetti runs on its own delay.
RewardBox& BuildBox(Object& parent, Vec2 position) {
  auto object = kit::Group(parent, "Box", position, {300, 300});
  auto& box = object.Add<RewardBox>();
  kit::Tappable(object);
  box.boxAnim = kit::Group(object, "Rig").Scale(1.45f).Add<Rig>("Rigs/RewardBox");
  box.goldEff = GoldBurst(object, {0, 90});
  Confetti(object, {0, 90}, kLidOffTime);
  return box;
}

// Alpha 0 on a CanvasGroup hides the group with all its children but leaves it active, so the
// counters in it keep their places on the screen.
kit::Piece<> Unseen(Object& parent, std::string name, Vec2 anchor, Vec2 position) {
  auto group = kit::Group(parent, std::move(name), position).Anchor(anchor);
  group.Add<CanvasGroup>().Alpha(0);
  return group;
}

// The name of the type serves twice: as the object's name and, after itemIconPath, as the path of
// the picture. The number gets the component that shows the count, and the caller gets the icon,
// not the whole counter.
Ref<Object> CounterOf(MyItemType type, Object& parent, float x, float width) {
  auto counter = kit::Counter(parent, NameOf(type), {x, 0}, MyItem::itemIconPath + NameOf(type), {}, width);
  counter.value.Add<ItemCountText>(type);
  return counter.icon;
}

// Each group has to be stored in its field before its counters are built, because CounterOf gets
// its parent through that field.
RewardCounters& BuildCounters(Object& parent) {
  auto cover = kit::Cover(parent, "Counters");
  auto& counters = cover.Add<RewardCounters>();
  counters.livesObj = Unseen(cover, "Lives", kit::kTop, {-190, -200});
  counters.energeTf = CounterOf(MyItemType::Energy, *counters.livesObj, 0, 170);
  counters.goldObj = Unseen(cover, "Purse", kit::kTop, {190, -200});
  counters.goldTf = CounterOf(MyItemType::Gold, *counters.goldObj, 0, 220);
  counters.itemsObj = Unseen(cover, "Boosters", kit::kBottom, {12, 210});
  // The group stands 12 to the right, and the tray's -12 brings it back to the middle of the
  // screen. It is added before the three counters so that it lies behind them.
  kit::Card(*counters.itemsObj, "Tray", {-12, -4}, {680, 124});
  counters.bombTf = CounterOf(MyItemType::Bomb, *counters.itemsObj, -215, 150);
  counters.rainbowTf = CounterOf(MyItemType::Rainbow, *counters.itemsObj, 0, 150);
  counters.lightingTf = CounterOf(MyItemType::Lighting, *counters.itemsObj, 215, 150);
  return counters;
}

// The CanvasGroup sits on the cover, so it fades the shade and the light together. The opening
// clip sits on "Light" alone: if the shade grew with it, the edges of the screen would be left
// bare for 0.3 s.
CanvasGroup& BuildDecoration(Object& parent) {
  auto cover = kit::Cover(parent, "Decoration");
  // The rewards have no panel, so they need a darker ground than the backdrop's.
  kit::Dim(cover, "Shade", 0.72f)->HitTarget(false);
  auto group = kit::Group(cover, "Light");
  kit::Rays(group, "Rays", {0, 90}, 820, kit::kSunlight).Alpha(0.45f);
  Twinkle(group, {0, 90}, {640, 640}, 12);
  kit::Ribbon(group, "Ribbon", {0, 440}, 520, "Rewards");
  group.Add<ClipPlayer>(Clip().Scale("", {{0, 0.5f}, {0.3f, 1, Ease::OutBack}}));
  return cover.Add<CanvasGroup>();
}

// The button is built hidden and has its own clip, which takes it from 0.6 to full size in 0.2 s
// with a slight overshoot.
Ref<Button> Springing(const kit::Piece<Button>& button) {
  button.Hidden().Add<ClipPlayer>(Clip().Scale("", {{0, 0.6f}, {0.2f, 1, Ease::OutBack}}));
  return button;
}

// The order sets the layers, from the decoration at the back to the counters in front of
// everything else.
void BuildRewardDisplay(Object& root) {
  auto& popup = root.Add<ShowGetItem>();
  popup.decoration = BuildDecoration(root);
  popup.box = BuildBox(root, {0, -230});
  popup.goldEff = GoldBurst(root, {0, 90});
  auto rows = kit::Column(root, "Rows", {0, 100});
  popup.itemRoot1 = kit::Row(rows, "Row1", {}, 6).Size({700, 200});
  popup.itemRoot2 = kit::Row(rows, "Row2", {}, 6).Size({700, 200});
  popup.itemRootBox = kit::Grid(root, "BoxItems", {0, 170}, 4, {6, 0});
  // The box stands at -230, so this is 90 above its middle, the same spot from which its coins and
  // confetti fly. Move them together.
  popup.boxItemStartPos = kit::Group(root, "BoxMouth", {0, -140});
  popup.boxItemFlyPos = kit::Group(root, "BoxItemsEntry", {0, 170});
  popup.flyPos2 = kit::Group(root, "Bend", {-120, -120});
  // "Double" and "Take" are 290 wide at 160 and -160, which leaves a gap of 30 between them.
  // "Claim" stands in the middle of the same line and would overlap both.
  popup.adButton =
      Springing(kit::IconButton(root, "Double", {160, -450}, kit::kGreen, "icon/video", "Get X2", {290, 104}));
  popup.claimButtonPre = Springing(kit::Button(root, "Take", {-160, -450}, kit::kBlue, "Claim", {290, 104}));
  popup.claimButton = Springing(kit::Button(root, "Claim", {0, -450}, kit::kGreen, "Claim"));
  popup.counters = BuildCounters(root);
}

// Both pictures lie in the same place, so just one should be visible at a time; the icon starts as
// "on".
void BuildBoxIcon(Object& root) {
  root.Size({80, 86});
  auto& icon = root.Add<RewardBoxIcon>();
  icon.on = kit::Picture(root, "on", {}, "RewardBoxIcon/boxSilverOn");
  icon.off = kit::Picture(root, "off", {}, "RewardBoxIcon/boxSilverOff").Hidden();
}

const TemplateEntry kRewardItem("Prefabs/RewardItem", BuildRewardItem);
const TemplateEntry kRewardDisplay("Prefabs/ShowGetItem", BuildRewardDisplay);
const TemplateEntry kBoxIcon("Prefabs/RewardBoxIcon", BuildBoxIcon);

}  // namespace
}  // namespace popcove
