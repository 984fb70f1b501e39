/*
 * Turns level statuses into popups and picks an offer for a player who has failed or is short of
 * gold. The component listens to GameEvent::OnStatus from creation to destruction, and
 * OnStatusChanged opens what belongs to the status. A lost level and a lack of gold each have
 * their own chain of choices; both look at the novice gift first, and both open a chosen gift
 * through OpenGift. When no gift is chosen, the first falls back to the give-up offer and the
 * second to the shop or the pig bank.
 */
#include "ui/level/menu_manager.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/timing/time_cycle.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/level_data.h"
#include "meta/free_gold/free_gold_dialog.h"
#include "meta/gifts/gift_offers.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/gift_store.h"
#include "meta/gifts/give_up_offer.h"
#include "meta/lives/physical_mgr.h"
#include "meta/pig/pig_bank.h"
#include "meta/shop/shop_data_manager.h"
#include "meta/shop/shop_panel.h"
#include "meta/wheel/turntable_dialog.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/level/pre_play_banner.h"
#include "ui/panels/pre_failed_panel.h"
#include "ui/panels/random_item_dialog.h"
#include "ui/panels/setting_panel.h"
#include "ui/panels/show_help_panel.h"
#include "ui/panels/start_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

void LeaveBrokenLevel() {
  // The life goes back at once, while the scene changes only through the popup's action. That
  // action also resets the bonus shape and the start type, which are global and would otherwise
  // outlast this level.
  PhysicalMgr::instance->GiveBackLifeOfPlay();
  auto backToMap = [] {
    Global::gBonusLevelShapeId = 0;
    Global::StartLevelType = GameStartType::Start;
    GUIManager::changeScene(SceneTypes::main);
  };
  GUIManager::addPop<PopCommon>(backToMap).show("Sorry, this level could not be loaded.");
}

// The novice gift is offered once on each road, the first time it is taken past the first levels.
constexpr int kNoviceAboveLevel = 15;
// A player who has failed this often in a run is offered the best deal rather than help with the level.
constexpr int kFailsForBestDeal = 3;

// Both conditions must hold: a best level of 15 is still too low, 16 is the first that counts. The
// flag is only looked at here; TakeNoviceGift clears it, so each road needs its own flag name.
bool IsNoviceGiftDue(const char* onceFlag) {
  return DB::Other_->MaxLevel() > kNoviceAboveLevel && GTimeCycle::ins().getOnceState(onceFlag);
}

// Clears the flag all the same when the table has no novice gift.
std::optional<cf_gift> TakeNoviceGift(const char* onceFlag) {
  GTimeCycle::ins().setOnceState(onceFlag, false);
  auto row = std::ranges::find(DataCfg::cf_giftList, GiftDataMgr::kNoviceGift, &cf_gift::id);
  if (row == DataCfg::cf_giftList.end()) return std::nullopt;
  // Comes before the caller's OpenGift, which reads the gift's record and hands it to the popup.
  DBGift::ins().SetGiftDataPop(*row);
  return *row;
}

// The gift's own row names the prefab and the shop entry. The popup is initialised but not yet
// shown: the caller must call show on the result, with its own reason.
GiftPop& OpenGift(const cf_gift& gift, bool isAutoPop, const Action& closeAction) {
  const GiftData record = DBGift::ins().GetGiftData(gift);
  auto& popup = GUIManager::addPopByName<GiftPop>("Prefabs/" + gift.popPrefab, closeAction);
  popup.init(isAutoPop, gift, record, ShopDataManager::getCfg(gift.shopId));
  return popup;
}

// The first branch that applies decides. With a limit of 3, a player with 0 to 2 fails gets the
// give-up offer, and from the third on the best deal is tried. A due novice gift comes before
// both, whatever the number of fails.
void ShowGameOverOffer() {
  std::optional<cf_gift> gift;
  if (IsNoviceGiftDue("NoviceGameOverPop")) {
    gift = TakeNoviceGift("NoviceGameOverPop");
  } else if (Global::LevelFailTotalTimes < kFailsForBestDeal) {
    GiftPopNoGiveUp::TryShow();
    return;
  } else if (cf_gift bestDeal; GiftDataMgr::ins().canBestDealGiftPop(bestDeal)) {
    gift = bestDeal;
  }
  // Empty in two cases: the table has no novice gift, or no best deal can be shown. The best deal
  // is not tried in the first case, as the novice branch was already taken.
  if (!gift) {
    GiftPopNoGiveUp::TryShow();
    return;
  }
  OpenGift(*gift, true, StartPanel::ShowAfterGameOver).show(false, ShopOpenType::GameFail);
}

// Tries the novice gift, then the best deal, then the gift with the lowest id among those on show.
// A due novice gift ends the choice even when its row is missing, and the caller then goes on to
// the shop or the pig bank.
std::optional<cf_gift> ChooseShortageGift() {
  if (IsNoviceGiftDue("NoviceGoldEnoughPop")) return TakeNoviceGift("NoviceGoldEnoughPop");
  GiftDataMgr& offers = GiftDataMgr::ins();
  if (cf_gift bestDeal; offers.canBestDealGiftPop(bestDeal)) return bestDeal;
  if (offers.buttonShowGifts.empty()) return std::nullopt;
  // Sorts the manager's own list in place, so it stays in id order afterwards: ids 7, 3, 5 become
  // 3, 5, 7 and 3 is offered. The test above keeps front() off an empty list.
  std::ranges::sort(offers.buttonShowGifts, {}, &cf_gift::id);
  return offers.buttonShowGifts.front();
}

}  // namespace

void MenuManager::OnCreate() {
  menuTrans = Self();
  GameEvent::OnStatus.Add({this, &MenuManager::OnStatusChanged});
}

void MenuManager::Start() {
  // A board whose level has no goal counts as a level that failed to load. Without a board nothing
  // happens.
  if (mainscript::Instance && LevelData::GetTarget() == TargetType::None) LeaveBrokenLevel();
}

void MenuManager::OnDestroy() {
  menuTrans = nullptr;
  // Must name the same object and method as the Add in OnCreate, or the event would keep a handler
  // to a destroyed component.
  GameEvent::OnStatus.Remove({this, &MenuManager::OnStatusChanged});
}

void MenuManager::ShowRandomItemDialog() {
  if (RandomItemDialog::CanShow()) {
    GUIManager::addPop<RandomItemDialog>();
  } else {
    Global::SetItemStartType("None");
  }
  // Runs whether or not the dialog could be shown.
  RandomItemDialog::LevelAccumulation();
}

void MenuManager::WhenShopOrGoldPigClose(ShopOpenType reason) {
  // These three reasons bring no follow-up. For the others at most one popup opens, and free gold
  // gets its turn only when the wheel cannot be shown.
  if (reason == ShopOpenType::INVALID || reason == ShopOpenType::Click || reason == ShopOpenType::GameFail) return;
  if (TurntableDialog::CanShow()) {
    GUIManager::addPop<TurntableDialog>();
  } else if (FreeGoldDialog::CanShow()) {
    GUIManager::addPop<FreeGoldDialog>();
  }
}

void MenuManager::ShowTutorialPanel(const std::string& name) {
  GUIManager::addAutoPopByName<TutorialPanel>("Prefabs/Tutorial/" + name);
}

void MenuManager::AutoShowShopOrGoldPig(ShopOpenType reason, const Action& closeAction) {
  // Comes first because ChooseShortageGift picks from this manager's offers.
  GiftDataMgr::ins().refresh(false);
  if (std::optional<cf_gift> gift = ChooseShortageGift()) {
    OpenGift(*gift, false, closeAction).show(true, reason);
  } else if (PigBankData::instance().nowGold() < Global::pConfigurer->nPigMixGoldReward) {
    GUIManager::addPop<ShopPanel>(closeAction).show(reason);
  } else {
    GUIManager::addPop<PigBankDialog>(closeAction).show(reason);
  }
}

void MenuManager::OnStatusChanged(GameState status) {
  switch (status) {
    case GameState::PrePlayBanner:
      GUIManager::addPop<PrePlayBanner>();
      break;
    case GameState::ShowHelp:
      GUIManager::addPop<ShowHelpPanel>();
      break;
    case GameState::Pause:
      GUIManager::addPop<SettingPanel>().show(SceneTypes::game);
      break;
    case GameState::WinMenu:
      GUIManager::addPop<WinPanel>();
      RandomItemDialog::isLastGameFail = false;
      break;
    case GameState::PreFailed:
      GUIManager::addPop<PreFailedPanel>();
      break;
    case GameState::GameOver:
      ShowGameOverOffer();
      break;
    default:
      break;
  }
}

}  // namespace popcove
