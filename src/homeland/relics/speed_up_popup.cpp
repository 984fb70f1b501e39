/*
 * Offers three ways to cut short the wait for a relic's bonus level: a video, gold or a surplus
 * piece. setup wires the buttons and listens to the relic's cool-down timer, whose ticks refresh
 * the time and the price. A payment that goes through ends in speedUp, which has the album shorten
 * the wait and, if that returns true, opens the start panel.
 */
#include "homeland/relics/speed_up_popup.h"

#include <fmt/core.h>

#include <cmath>

#include "core/events/event_bus.h"
#include "core/timing/time_cycle.h"
#include "core/types/shop_types.h"
#include "data/records/db.h"
#include "data/records/storage_mgr.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "homeland/relics/ancient.h"
#include "homeland/relics/bonus_start_panel.h"
#include "meta/ads/ad_manager.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

using LogRelic_Build::RelicRes;

constexpr char kVideoBudgetKey[] = "AncientADCount";
constexpr int kGoldPerStep = 200;
// Not the seconds on show, which may be one short of the deadline: what is paid for in full must open the level.
constexpr int kWholeWait = AncientData::RewardLevelTime;

int VideosLeft() { return StorageMgr::GetInt(kVideoBudgetKey, PopAncientSpeedUp::ADCountDay); }

void RenewVideosDaily() {
  if (!GTimeCycle::ins().getEverydayState(kVideoBudgetKey)) return;
  GTimeCycle::ins().setEverydayState(kVideoBudgetKey);
  StorageMgr::SetInt(kVideoBudgetKey, PopAncientSpeedUp::ADCountDay);
}

}  // namespace

int PopAncientSpeedUp::getCost(int seconds) {
  // Rounds up to whole steps of an hour: 3600 seconds cost 200, 3601 cost 400, and zero costs
  // nothing.
  return static_cast<int>(std::ceil(static_cast<float>(seconds) / GoldTime)) * kGoldPerStep;
}

void PopAncientSpeedUp::setup() {
  CloseOn(closeBtn);
  adBtn->onClick.Add({this, &PopAncientSpeedUp::adClick});
  goldBtn->onClick.Add({this, &PopAncientSpeedUp::goldClick});
  chipBtn->onClick.Add({this, &PopAncientSpeedUp::chipClick});
  // Adding the listener calls cdTimer at once, so the time and the price are filled in before the
  // first tick.
  data->getCDTimer().addListener({this, &PopAncientSpeedUp::cdTimer});

  const bool hasSurplus = Ancient::hasOverChips(*data);
  chipBtn->Interactable(hasSurplus);
  chipTxt->Text(
      fmt::format("<color={}>{}/1</color> start", hasSurplus ? "yellow" : "red", Ancient::getChipsCount(*data)));

  RenewVideosDaily();
  adBtn->Active(VideosLeft() > 0);
}

void PopAncientSpeedUp::cdTimer(int seconds) {
  timeTxt->Text(GTimeCycle::GetFormatTime(seconds));
  goldRefresh(seconds);
}

void PopAncientSpeedUp::goldRefresh(int seconds) {
  // With less than an hour left, a video covers the whole rest, so the label promises the start
  // itself; at exactly 3600 seconds it still reads "-1 h".
  adTxt->Text(seconds < ADTime ? "Start" : "-1 h");
  goldTxt->Text(std::to_string(getCost(seconds)));
  goldBtn->Interactable(DB::User_->getItem(MyItemType::Gold) >= getCost(seconds));
}

void PopAncientSpeedUp::adClick() {
  close();
  // Holds the relic by shared pointer and not the popup, which is closed before the answer comes.
  // Any answer but success leaves the budget and the wait alone.
  auto onAnswer = [relic = data](const std::string& answer) {
    if (answer != AdManager::kSuccess) return;
    StorageMgr::SetInt(kVideoBudgetKey, VideosLeft() - 1);
    speedUp(*relic, ADTime, RelicRes::Ad);
  };
  AdManager::instance->ShowRewardedVideo(Unowned(onAnswer), "ADBuild");
}

void PopAncientSpeedUp::goldClick() {
  // Worked out again at the press, and the payment itself decides: the button's state dates from
  // the last refresh.
  const int cost = getCost(data->getCDTimer().SecondsLeft());
  if (!DB::User_->changeItem(MyItemType::Gold, -cost, "RelicSpeedup")) {
    MenuManager::AutoShowShopOrGoldPig(ShopOpenType::RelicSpeedUp);
    return close();
  }
  close();
  speedUp(*data, kWholeWait, RelicRes::Gold);
}

void PopAncientSpeedUp::chipClick() {
  close();
  // A wait that has run out while the popup was open costs no piece.
  if (data->rewardLevelOpen || DB::Ancient_->useOverChips(*data)) speedUp(*data, kWholeWait, RelicRes::Pieces);
}

void PopAncientSpeedUp::speedUp(AncientData& relic, int time, RelicRes rr) {
  LogRelic_Build::log(relic.id, LogRelic_Build::OperationType::Speedup, rr);
  // A false answer ends it here, with neither the start panel nor the event; the log entry stands
  // either way.
  if (!DB::Ancient_->speedUp(relic, time)) return;
  GUIManager::addPop<StartPanelRewardLevel>().show(relic.id, rr);
  EEvent::Execute(EEventName::AncientChipRed);
}

}  // namespace popcove
