// The counters along the top of the main screen, and the columns of buttons down its sides.
#include "map/main_screen/side_buttons.h"

#include "content/activities/activity_pieces.h"
#include "content/avatar/portrait.h"
#include "content/kit/kit.h"
#include "content/main_screen/side_button.h"
#include "content/shop/lives_counter.h"
#include "engine/anim/clip_player.h"
#include "map/levels/map_event.h"
#include "meta/gifts/gift_buttons.h"
#include "meta/wheel/turntable_dialog.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

using enum MainSceneButtons::ComType;

// Measured down from the screen's top edge, to which these pieces are anchored.
constexpr float kTopRow = -58;
constexpr Vec2 kFirstCounter{-112, kTopRow};

// The corner is both anchor and pivot, so a column hangs inwards from its side of the screen and
// grows downwards as it fits itself to its buttons. It begins 136 below the top to leave room for
// the counters.
Object& BuildColumn(Object& root, std::string name, Vec2 corner) {
  auto column = kit::Column(root, std::move(name), {0, -136}, 10).Anchor(corner).Pivot(corner);
  column->padding = {8, 0};
  column->fitWidth = column->fitHeight = true;
  return column;
}

kit::GaugePiece ItemCounter(Object& root, MyItemType type, std::string_view icon, Vec2 position, float width) {
  auto counter = kit::Counter(root, NameOf(type), position, icon, {}, width);
  counter.Anchor(kit::kTop);
  // Put on the value's label, where it shows how many of that item the player has.
  counter.value.Add<ItemCountText>(type);
  return counter;
}

void BuildSideButtons(Object& root) {
  auto& layer = root.Add<MainSceneButtons>();
  layer.mapEventListener = root.Add<MapEventListener>();

  Object& left = BuildColumn(root, "Left", kit::kTopLeft);
  Object& right = BuildColumn(root, "Right", kit::kTopRight);
  layer.rightButtons = right;
  auto luck = SideButton(right, "ButtonLuck", "wheel/disc", "Spin", kit::kPurple);
  luck.Add<TurntableTimer>();
  // A full turn ends where it began, so the loop runs without a jerk.
  luck.icon.Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {1.2f, -360}}).Looping());
  layer.luckButton = luck;
  auto free = SideButton(right, "ButtonFree", "item/gold_pile_2", "Free", kit::kYellow);
  free.icon.Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.08f, 0.8f)).Looping());
  layer.freeButton = free;
  TournamentButton(left);
  FlowerButton(left);
  auto pig = SideButton(left, "ButtonPig", "item/gold_pile_2", "Bank", kit::kRed);
  auto& beckon =
      pig.icon.Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {0.15f, 10}, {0.4f, -8}, {0.6f, 0}}).Lasting(2).Looping());
  // Off until something calls for attention, unlike the two icons on the right, which move from
  // the start. Once on, it rocks for 0.6 s and rests for the remainder of its 2 s.
  beckon.Enabled(false);
  layer.pigButton = pig;
  auto& gifts = root.Add<GiftButtonsBox>();
  // Both sides use the same template; only the column that receives the button differs.
  gifts.giftButton = gifts.giftLeftButton = Template("Prefabs/GiftButton");
  gifts.buttonParent = right;
  gifts.buttonLeftParent = left;

  auto top = kit::Cover(root, "Top");
  using Kind = HeadInfo::RedCheckType;
  Portrait(top, {60, kTopRow - 4}, 104).Anchor(kit::kTopLeft)->redCheckTypes = {Kind::Head, Kind::Cloth,
                                                                                Kind::Launcher};
  auto lives = BuildLivesCounter(root, "Energy", kFirstCounter, 184).Anchor(kit::kTop);
  // Shares its place and width with the lives counter, so only one of them should be shown at a
  // time. The stars begin hidden, in the table below.
  auto stars = ItemCounter(root, MyItemType::Star, "item/star", kFirstCounter, 184);
  auto gold = ItemCounter(root, MyItemType::Gold, "item/gold", {132, kTopRow}, 212);
  // The plus on the gold counter is what opens the shop.
  layer.shopButton = kit::Plus(gold);
  auto settings = kit::RoundButton(root, "Setting", {-52, kTopRow - 2}, kit::kBlue, "icon/settings", 84);
  layer.settingButton = settings.Anchor(kit::kTopRight);

  // Links each kind to the object that stands for it, so that pieces can be shown or hidden by
  // kind. A piece added to this screen needs an entry to take part. "Top" covers what was built
  // inside it, here the portrait, while the counters have entries of their own.
  layer.coms = {{Energy, lives}, {Gold, gold}, {Star, stars.Hidden()}, {Setting, settings}, {Right, right},
                {Left, left},    {Top, top}};
}

const TemplateEntry kSideButtons("Prefabs/MainSceneButtons", BuildSideButtons);

}  // namespace
}  // namespace popcove
