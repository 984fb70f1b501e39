// The daily bonus's popup: three mystery boxes, which light up, grey out when passed over, or throw their lids open.
#include <array>

#include "content/kit/kit.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_design.h"
#include "engine/draw/canvas.h"
#include "meta/daily/daily_bonus_dialog.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr float kBoxRow = 60;
constexpr Color kPassedOver{0.62f, 0.62f, 0.66f, 1};
// Keeps the sunlight hue at zero alpha, so a part tinted with it is unseen until a clip raises its
// alpha. The rays rely on this: PassedOver, LightUp and Waiting have no track for them, and Open
// is what first brings them up.
constexpr Color kUnlit = kit::kSunlight.WithAlpha(0);

// Wakes up: a hop, a squash and a glow behind it, then waits to be picked with a lively rock.
Clip LightUp() {
  // Starts from the grey that PassedOver ends on. The hop peaks at 0.16 seconds and lands at 0.32,
  // and the flattening at 0.4 is the weight of that landing, so the two tracks must be retimed
  // together. The glow ends at alpha 0.8 and scale 1, ready for Waiting to take over.
  return Clip()
      .Tint("body", {{0, kPassedOver}, {0.2f, kWhite}})
      .Tint("lid", {{0, kPassedOver}, {0.2f, kWhite}})
      .MoveY("root", {{0, 0}, {0.16f, 34, Ease::OutQuad}, {0.32f, 0, Ease::InQuad}})
      .Squash("root",
              {{0, {1.12f, 0.88f}}, {0.12f, {0.9f, 1.12f}}, {0.32f, {1, 1}}, {0.4f, {1.14f, 0.86f}}, {0.55f, {1, 1}}})
      .Alpha("glow", {{0.2f, 0}, {0.5f, 0.8f}})
      .Scale("glow", {{0.2f, 0.5f}, {0.6f, 1, Ease::OutBack}})
      .Then("light-idle");
}

// Loops without a jump because the rock and the lid end where they began. Times are fractions of
// the period: at 1.6 seconds the box leans 4 degrees at 0.4 and -4 at 1.2, and the lid lifts by 7
// at 0.8 and by 5 at 0.96.
Clip Waiting(float period) {
  return Clip()
      .Rotate("root", {{0, 0}, {period / 4, 4, Ease::OutSine}, {period * 3 / 4, -4}, {period, 0, Ease::InSine}})
      .MoveY("lid", {{0, 0},
                     {period * 0.45f, 0},
                     {period * 0.5f, 7},
                     {period * 0.55f, 0},
                     {period * 0.6f, 5},
                     {period * 0.65f, 0}})
      .Alpha("glow", {{0, 0.8f}})
      .Scale("glow", Swing(1, 1.12f, period))
      .Looping();
}

// Greyed and still, a little smaller.
Clip PassedOver() {
  return Clip()
      .Tint("body", {{0, kWhite}, {0.25f, kPassedOver}})
      .Tint("lid", {{0, kWhite}, {0.25f, kPassedOver}})
      .Scale("root", {{0, 1}, {0.25f, 0.9f}})
      .Alpha("glow", {{0, 0}})
      .Lasting(0.3f)
      .Looping();
}

// The lid is thrown off and light pours out.
Clip Open() {
  // The first 0.12 seconds just press the box flat; lid, rays and glow hold until then, so the
  // burst follows the squash. The lid starts to fade at 0.4, still in flight, and is gone at 0.62.
  // Unlike LightUp, this clip has no Then, so "choose-idel" has to be started by name.
  return Clip()
      .Squash("root", {{0, {1, 1}},
                       {0.12f, {1.22f, 0.76f}, Ease::OutQuad},
                       {0.24f, {0.88f, 1.16f}},
                       {0.4f, {1.04f, 0.97f}},
                       {0.5f, {1, 1}}})
      .Move("lid", {{0.12f, {0, 0}}, {0.62f, {130, 300}, Ease::OutQuad}})
      .Rotate("lid", {{0.12f, 0}, {0.62f, -80, Ease::OutQuad}})
      .Alpha("lid", {{0.4f, 1}, {0.62f, 0}})
      .Alpha("rays", {{0.12f, 0}, {0.3f, 1}})
      .Scale("rays", {{0.12f, 0.2f}, {0.6f, 1, Ease::OutBack}})
      .Alpha("glow", {{0.12f, 0.8f}, {0.2f, 1}})
      .Scale("glow", {{0.12f, 1}, {0.3f, 1.8f}, {0.7f, 1.2f}});
}

// Hides the lid and shows the rays itself, so it looks right even if Open has not run. The rays
// make one whole turn in 12 seconds and the glow eight swings of 1.5, also 12, so both come round
// together when the loop restarts.
Clip OpenIdle() {
  return Clip()
      .Alpha("lid", {{0, 0}})
      .Alpha("rays", {{0, 1}})
      .Rotate("rays", {{0, 0}, {12, -360, Ease::Linear}})
      .Alpha("glow", {{0, 1}})
      .Scale("glow", Swing(1.2f, 1.35f, 1.5f, 8))
      .Looping();
}

// The root sits 70 below the centre and the body 70 above the root, which leaves the body at the
// centre but makes squashes and rocks pivot on the box's foot. Rays and glow hang outside the
// root, so they neither hop nor lean with it.
const RigEntry kDailyBox("Rigs/DailyBox",
                         RigDesign()
                             .Part("rays", "kit/rays", {.at = {0, 60}, .scale = {0.8f, 0.8f}, .tint = kUnlit})
                             .Part("glow", "kit/glow", {.at = {0, 60}, .tint = kUnlit, .blend = Blend::Additive})
                             .Part("root", "", {.at = {0, -70}})
                             .Part("body", "box/body_gold", {.parent = "root", .at = {0, 70}})
                             .Part("lid", "box/lid_gold", {.parent = "root", .at = {0, 156}})
                             .Animation("nochoose", PassedOver())
                             .Animation("light", LightUp())
                             .Animation("light-idle", Waiting(1.6f))
                             .Animation("choose", Open())
                             .Animation("choose-idel", OpenIdle())
                             .StartWith("nochoose"));

// Index 0, 1 and 2 give x of -190, 0 and 190 and the names Box1 to Box3.
Ref<DailyRewardBox> AddBox(Object& parent, int index) {
  auto root = kit::Group(parent, "Box" + std::to_string(index + 1), {(index - 1) * 190.0f, kBoxRow}, {180, 200});
  auto& box = root.Add<DailyRewardBox>();
  box.boxAnim = kit::Group(root, "Rig", {0, -24}).Scale(0.78f).Add<Rig>("Rigs/DailyBox");
  // Speeds of 0.9, 1 and 1.1 keep boxes that are lit together from rocking in step.
  box.boxAnim->Speed(0.9f + 0.1f * static_cast<float>(index));
  box.flyPos = kit::Group(root, "FlyPos", {0, 20});
  box.openBtn = kit::Tappable(root);
  return box;
}

// The cycle of seven days, below the boxes while one is to be picked: the days done ticked, today's lit, and a richer
// box on the seventh.
void AddWeek(Object& panel, DailyBonusDialog& popup) {
  // Steps of 78 with cards 74 wide leave gaps of 4, and the seven steps take 546 of the panel's
  // 640.
  constexpr float kStep = 78;
  constexpr Vec2 kCard{74, 132};
  constexpr std::array kBoxes{"box/closed_blue",   "box/closed_green", "box/closed_pink",  "box/closed_red",
                              "box/closed_silver", "box/closed_gold",  "box/closed_purple"};
  auto week = kit::Group(panel, "Week", {0, -205}, {7 * kStep, kCard.y});
  week.Add<CanvasGroup>();
  popup.week = week;
  for (int i = 0; i < static_cast<int>(kBoxes.size()); ++i) {
    // Subtracting 3 centres the seven on the row: day 1 stands at -234, day 4 at 0 and day 7 at
    // 234.
    auto day = kit::Group(week, "Day" + std::to_string(i + 1), {(static_cast<float>(i) - 3) * kStep, 0}, kCard);
    bool last = i + 1 == static_cast<int>(kBoxes.size());
    kit::Card(day, "Card", {}, kCard, last ? kit::kPink : kit::kCream);
    // The yellow card is as large as the plain one and is added between it and the picture, so
    // showing it recolours the day and leaves the box in view. This list and dayDone are filled in
    // step, index 0 being day 1.
    popup.dayToday.emplace_back(kit::Card(day, "Today", {}, kCard, kit::kYellow).Hidden().Self());
    kit::Picture(day, "Box", {0, -16}, kBoxes[i], last ? 68 : 56);
    kit::Title(day, "Label", {0, 42}, {68, 30}, "Day " + std::to_string(i + 1)).FontSize(18);
    popup.dayDone.emplace_back(kit::Picture(day, "Done", {20, -44}, "kit/check", 38).Hidden().Self());
  }
}

void BuildDailyBonus(Object& root) {
  auto& popup = root.Add<DailyBonusDialog>();
  auto panel = kit::Panel(root, {640, 860}, "Daily Bonus", kit::kYellow);
  popup.titleObj = kit::Heading(panel, "Title", {0, 290}, {520, 60}, "Pick a mystery box!").FontSize(40).Self();
  popup.desc = kit::Body(panel, "Desc", {0, 222}, {520, 60}, "Come back every day for bigger prizes").FontSize(28);
  auto boxes = kit::Group(panel, "Boxes");
  popup.boxContent = boxes;
  // Pushed from left to right, so a box's place in the list is the index AddBox placed it by.
  for (int i = 0; i < 3; ++i) popup.boxes.push_back(AddBox(boxes, i));
  popup.rewardContent = kit::Group(panel, "Rewards");
  popup.flyInPos = kit::Group(panel, "FlyIn", {0, -130});
  popup.flyPos1 = kit::Group(panel, "FlyPos1", {0, -130});
  popup.flyPos2 = kit::Group(panel, "FlyPos2", {0, 500});
  popup.adButton = kit::IconButton(panel, "Ad", {130, -300}, kit::kGreen, "icon/video", "Get X2", {250, 100});
  popup.claimButton = kit::Button(panel, "Claim", {-130, -300}, kit::kBlue, "Claim", {230, 100});
  AddWeek(panel, popup);

  // Where the prizes fly: the boosters to a tray that shows up below the panel, lives to the lives counter's place.
  auto screen = kit::Cover(root, "Targets");
  // The group stands 12 right of the middle and its card 12 back to the left, so the card is
  // centred while the counters keep the shift.
  auto tray = kit::Group(screen, "Boosters", {12, 180}).Anchor(kit::kBottom);
  popup.itemsObj = tray.Hidden();
  kit::Card(tray, "Tray", {-12, -4}, {640, 124});
  // Hands back the counter's icon and not the whole piece, so that a booster flies to the icon.
  // The type's name serves both as the object's name and as the end of the icon's path.
  auto counter = [&tray](MyItemType type, float x) {
    auto piece = kit::Counter(tray, NameOf(type), {x, 0}, MyItem::itemIconPath + NameOf(type), {}, 150);
    piece.value.Add<ItemCountText>(type);
    return Ref<Object>(piece.icon.Self());
  };
  popup.bombTf = counter(MyItemType::Bomb, -200);
  popup.rainbowTf = counter(MyItemType::Rainbow, 0);
  popup.lightingTf = counter(MyItemType::Lighting, 200);
  popup.energeTf = kit::Group(screen, "Lives", {-190, -58}).Anchor(kit::kTop);
}

const TemplateEntry kDailyBonus("Prefabs/DailyBonusDialog", BuildDailyBonus);

}  // namespace
}  // namespace popcove
