// The gift packs' popups, one for each kind of offer, the give-up offer, and the gift button beside the map.
#include "content/kit/kit.h"
#include "content/main_screen/side_button.h"
#include "engine/anim/clip_player.h"
#include "meta/free_gold/gold_for_video.h"
#include "meta/gifts/gift_buttons.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/give_up_offer.h"

namespace popcove {
namespace {

constexpr Vec2 kPanelSize{640, 940};
// The ribbon of the best offer; nothing else comes in gold.
constexpr kit::Tone kGoldRibbon{"gold", Color::Hex(0x9c5206)};
constexpr Vec2 kCellSize{104, 128};

// How one kind of offer dresses itself.
struct GiftLook {
  const char* title;
  const kit::Tone& ribbon;
  const char* icon;
  const char* promise;
};

// One item of the bundle: its picture in a wooden ring and how many.
void BuildBundleCell(Object& root) {
  root.Size(kCellSize);
  kit::Picture(root, "Ring", {0, 16}, "kit/slot", 94);
  kit::Picture(root, "icon", {0, 18}, "item/bomb", 62);
  kit::Title(root, "count", {0, -44}, {kCellSize.x, 36}).FontSize(26);
}

// The bundle's items in a row on an inset, as many as the product holds.
kit::Piece<> BundleRow(Object& panel, Vec2 position) {
  auto well = kit::Inset(panel, "Contents", position, {560, 164});
  return kit::Piece(kit::Row(well, "Items", {0, 2}, 4).Self());
}

void BuildGiftPop(Object& root, const GiftLook& look) {
  auto& popup = root.Add<GiftPop>();
  auto panel = kit::Panel(root, kPanelSize, look.title, look.ribbon);
  popup.closeBtn = kit::CloseButton(panel);
  popup.timerTxt = kit::Timer(panel, "Timer", {0, 352}, "00:00:00", 220).value;

  auto well = kit::Inset(panel, "Well", {0, 196}, {540, 240});
  kit::Rays(well, "Rays", {}, 280, kit::kSunlight).Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {12, -360}}).Looping());
  kit::Picture(well, "Icon", {0, 4}, look.icon, 200).Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.06f, 1.3f)).Looping());
  kit::Badge(well, "Sale", {196, 88}, "SALE", kit::kRed, 112);

  kit::Heading(panel, "Promise", {0, 42}, {540, 50}, look.promise).FontSize(34);
  popup.itemContent = BundleRow(panel, {0, -86});
  popup.itemCell = Template("Item", BuildBundleCell);

  auto worth = kit::Group(panel, "Worth", {0, -206});
  kit::Body(worth, "Caption", {-70, 0}, {130, 40}, "Worth").FontSize(28).Aligned(Align::Right);
  popup.priceOldTxt = kit::Heading(worth, "OldPrice", {84, 0}, {150, 44}).FontSize(32).Aligned(Align::Left);
  kit::Plate(worth, "Strike", {62, 0}, "white", {112, 5}).Tint(Color::Hex(0xd41f3f)).Rotated(-8);

  auto buy = kit::Button(panel, "Buy", {0, -320}, kit::kGreen, " ");
  buy.Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.05f, 0.9f)).Looping());
  popup.buyBtn = buy;
  popup.priceTxt = buy.label;
}

const GiftLook kBestDeal{"Best Deal", kGoldRibbon, "GiftIcon/best_deal", "Half price, today only!"};
const GiftLook kStarter{"Starter Gift", kit::kPink, "GiftIcon/starter", "A head start, for new friends!"};
const GiftLook kWeekend{"Weekend Gift", kit::kBlue, "GiftIcon/weekend", "A treat for the weekend!"};
const GiftLook kTreasure{"Treasure Gift", kit::kPurple, "GiftIcon/treasure", "A chest fit for a captain!"};

void BuildGiveUpOffer(Object& root) {
  auto& popup = root.Add<GiftPopNoGiveUp>();
  auto panel = kit::Panel(root, {640, 840}, "Don't Give Up!", kit::kBlue);
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 170}, {540, 250});
  kit::Rays(well, "Rays", {}, 270, kit::kSunlight);
  kit::Picture(well, "Icon", {0, 4}, "ShopIcon/pack_1", 210)
      .Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {0.15f, 6}, {0.4f, -5}, {0.6f, 0}}).Lasting(2.5f).Looping());
  kit::Heading(panel, "Promise", {0, 6}, {540, 50}, "So close! Try again with these.").FontSize(32);
  popup.itemContent = BundleRow(panel, {0, -116});
  popup.itemCell = Template("Item", BuildBundleCell);
  auto buy = kit::Button(panel, "Buy", {0, -290}, kit::kGreen, " ");
  buy.Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.05f, 0.9f)).Looping());
  popup.okButton = buy;
  popup.priceText = buy.label;
}

// Under an offer made for want of gold: some gold for a video instead, a few times a day.
void BuildGoldForVideo(Object& root) {
  auto card = kit::Piece(root).Size({560, 128}).Anchor(kit::kBottom).At({0, 86});
  auto& widget = root.Add<DailyFailGetGold>();
  kit::Card(card, "Card", {}, root.Size(), kit::kYellow);
  kit::Glow(card, "Glow", {-206, 4}, 130);
  kit::Picture(card, "Icon", {-206, 4}, "item/gold_pile_2", 112);
  auto gold = kit::Group(card, "Gold", {-34, 0});
  widget.getGoldTextObj = gold;
  widget.getGoldText =
      kit::Title(gold, "Amount", {0, 20}, {210, 52}).FontSize(42).Outline(kit::kYellow).Aligned(Align::Left);
  kit::Body(gold, "Tip", {0, -28}, {210, 40}, "Free for a video").FontSize(24).Aligned(Align::Left);
  auto watch = kit::IconButton(card, "Watch", {168, 0}, kit::kGreen, "icon/video", "Free", kit::kSmallButton);
  widget.adButton = watch;
  widget.imageButton = watch;
  widget.getCountText = kit::Badge(watch, "Left", {84, 32}).count;
  // Once the day's videos are used up, the time to the next day's.
  widget.nextTimeText = kit::Title(card, "Next", {-34, 0}, {210, 52}).FontSize(38).Aligned(Align::Left).Hidden();
}

// Beside the map: the gift and the time its offer has left.
void BuildGiftButton(Object& root) {
  root.Size(kSideButtonSize);
  auto& button = root.Add<GiftButton>();
  auto side = SideButton(root, "Open", "GiftIcon/starter", "00:00:00", kit::kRed);
  side.icon.Add<ClipPlayer>(Clip().Rotate("", {{0, 0}, {0.15f, 10}, {0.4f, -8}, {0.6f, 0}}).Lasting(3).Looping());
  button.openBtn = side;
  button.icon = side.icon;
  button.timerTxt = side.caption.FontSize(20);
}

const TemplateEntry kBestDealPop("Prefabs/GiftPopBestDeal", [](Object& root) { BuildGiftPop(root, kBestDeal); });
const TemplateEntry kStarterPop("Prefabs/GiftPopStarter", [](Object& root) { BuildGiftPop(root, kStarter); });
const TemplateEntry kWeekendPop("Prefabs/GiftPopWeekend", [](Object& root) { BuildGiftPop(root, kWeekend); });
const TemplateEntry kTreasurePop("Prefabs/GiftPopTreasure", [](Object& root) { BuildGiftPop(root, kTreasure); });
const TemplateEntry kGiveUpOffer("Prefabs/GiftPopNoGiveUp", BuildGiveUpOffer);
const TemplateEntry kGiftButton("Prefabs/GiftButton", BuildGiftButton);
const TemplateEntry kGoldForVideo("Prefabs/AdGetGold", BuildGoldForVideo);

}  // namespace
}  // namespace popcove
