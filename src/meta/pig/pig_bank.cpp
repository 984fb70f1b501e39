/*
 * Stores the piggy bank's balance within its limits and runs the dialog that offers it for sale.
 * PigBankData reads and writes the balance through the Other record and takes its limits from the
 * configurer. The dialog looks up its product and limits in setup, fills in its fixed texts once,
 * and redraws balance, bar and button with UpdateGold after changing the balance. On its end,
 * OnDestroy may hand the reason it was opened to the menu manager.
 */
#include "meta/pig/pig_bank.h"

#include <algorithm>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/anim/clip_player.h"
#include "engine/base/immortal.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/level/menu_manager.h"

namespace popcove {
namespace {

constexpr char kPigButton[] = "ButtonPig";
constexpr char kPigAnimation[] = "Plate/ImageAnimator";

}  // namespace

void PigButtonBeckons(Object& pigButton, bool beckons) {
  // Only its clip: the picture it moves stays shown either way.
  if (Object* animation = pigButton.FindChild(kPigAnimation)) {
    if (auto* clip = animation->Get<ClipPlayer>()) clip->Enabled(beckons);
  }
}

PigBankData& PigBankData::instance() {
  // The limits are read once, on the first call, so the configurer must be there by then, and
  // later changes to it do not arrive here.
  static PigBankData& data = []() -> PigBankData& {
    PigBankData& made = Immortal<PigBankData>();
    made.mixGoldReward = Global::pConfigurer->nPigMixGoldReward;
    made.maxGoldReward = Global::pConfigurer->nPigMaxGoldReward;
    return made;
  }();
  return data;
}

// Reads the record anew at each call, so a balance that other code has written there directly is
// seen too.
int PigBankData::nowGold() { return nowGold_ = DB::Other_->PigBankGold(); }

void PigBankData::nowGold(int gold) {
  nowGold_ = gold;
  DB::Other_->PigBankGold(gold);
}

int PigBankData::SetPigBankGold(int num) {
  // With a cap of 1000, 950 and 100 more are stored as 1000, and a negative number as 0. The cap
  // itself must not be negative, or the clamp has no valid range.
  nowGold(std::clamp(num, 0, maxGoldReward));
  return nowGold();
}

bool PigBankData::IsCanBuy() { return nowGold() >= mixGoldReward; }

bool PigBankData::IsFull() { return nowGold() >= maxGoldReward; }

// The level must be passed, not just reached: with a condition of 10, a highest level of 11 is the
// first that will do.
bool PigBankDialog::CanShow() { return DB::Other_->MaxLevel() > Global::pConfigurer->nPigCondition; }

void PigBankDialog::OnEnable() {
  BasePop::OnEnable();
  instance = this;
}

void PigBankDialog::setup() {
  // If the catalogue has no such row, the id is empty rather than the look-up failing.
  goldPigProductId = ShopDataManager::getProductID(ShopDataManager::getCfgOneByType(ShopItemType::GoldPig));
  mixGoldReward = Global::pConfigurer->nPigMixGoldReward;
  maxGoldReward = Global::pConfigurer->nPigMaxGoldReward;
  CloseOn(closeButton);
  okButton->onClick.Add({this, &PigBankDialog::OnOkButtonClick});
  InitShow();
}

void PigBankDialog::OnDestroy() {
  // Nothing follows when the scene is going away, when the purchase succeeded, or when the player
  // opened the offer with a click.
  if (Scenes::IsUnloading() || isBuy || openShop == ShopOpenType::Click) return;
  MenuManager::WhenShopOrGoldPigClose(openShop);
}

void PigBankDialog::InitShow() {
  priceText->Text(IAPManager::GetPriceText(goldPigProductId));
  mixGoldRewardText->Text("+" + std::to_string(mixGoldReward));
  maxGoldRewardText->Text("+" + std::to_string(maxGoldReward));
  std::string content = contentText->Text();
  // Replaces the first {0} only; a text without it stays as it is.
  if (std::size_t at = content.find("{0}"); at != std::string::npos)
    content.replace(at, 3, std::to_string(mixGoldReward));
  contentText->Text(content);
  PlaceMinimum();
  UpdateGold();
}

// The least the bank can be bought with stands under the point of the bar that the balance fills to it.
void PigBankDialog::PlaceMinimum() {
  if (!minReward || !goldProgressImage || maxGoldReward <= 0) return;
  const Object& fill = goldProgressImage->Self();
  Rect span = fill.LocalRect();
  // A minimum of 800 under a cap of 1000 gives 0.8, so on a bar 200 wide the mark stands 160 from
  // its left edge. The clamp keeps the mark on the bar if the minimum exceeds the cap.
  float share = std::clamp(static_cast<float>(mixGoldReward) / static_cast<float>(maxGoldReward), 0.0f, 1.0f);
  Vec2 mark = fill.LocalToWorld({span.min.x + span.Size().x * share, span.Center().y});
  // Only x is taken from the bar; the height set in the scene stays.
  minReward->Position({mark.x, minReward->Position().y});
}

void PigBankDialog::UpdateGold() {
  NowGold = PigBankData::instance().nowGold();
  nowGoldText->Text(std::to_string(NowGold));
  // A cap of 0 would divide by zero, so the bar is left empty then.
  goldProgressImage->FillAmount(maxGoldReward > 0 ? static_cast<float>(NowGold) / static_cast<float>(maxGoldReward)
                                                  : 0);
  okButton->Interactable(NowGold >= mixGoldReward);
  minReward->Active(NowGold < maxGoldReward);
}

// The bank is emptied by the purchase's grant, in the frame in which it pays the balance out.
void PigBankDialog::OnOkButtonClick() {
  IAPManager::Buy(goldPigProductId, "PigBank", {}, {this, &PigBankDialog::buyEndCall});
}

void PigBankDialog::buyEndCall(bool succ, const cf_shopData*) {
  if (!succ) return;
  // Keeps OnDestroy from leading on to another offer.
  isBuy = true;
  ResetPigBankGold();
}

void PigBankDialog::ResetPigBankGold() {
  if (Object* button = Object::Find(kPigButton)) PigButtonBeckons(*button, false);
  PigBankData::instance().nowGold(0);
  UpdateGold();
}

void PigBankDialog::AddPigBankGold(int gold) {
  // Adds to the balance as last shown, so UpdateGold must have run since the record last changed.
  PigBankData::instance().SetPigBankGold(NowGold + gold);
  UpdateGold();
}

void PigBankDialog::SetAnchorPosX(Object& transform, float x) {
  transform.AnchoredPosition({x, transform.AnchoredPosition().y});
}

}  // namespace popcove
