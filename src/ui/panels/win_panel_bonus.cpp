/*
 * Splits the end of a bonus level into a decision and a display. Decide keeps the drawn gold in
 * static state, and setup only reads it, deciding for itself if that has not happened yet. Closing
 * settles the debt, hands the same gold to the reward display, and finishes when that display
 * closes.
 */
#include "ui/panels/win_panel_bonus.h"

#include <cmath>

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/base/random.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/level/level_data.h"
#include "homeland/relics/relic_rules.h"
#include "ui/panels/level_report.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr char kSource[] = "BonusLevel";
// For a goal count of 100.
constexpr int kLeastGold = 200;
constexpr int kMostGold = 250;

}  // namespace

void WinPanelBonus::Decide() {
  float share = static_cast<float>(LevelData::GetTargetCount()) / 100;
  decided_.emplace();
  // Rounds up: a goal count of 25 and a draw of 210 give 52.5, so 53 gold.
  decided_->gold = static_cast<int>(std::ceil(share * static_cast<float>(Random::Range(kLeastGold, kMostGold + 1))));
  decided_->debt.Note({{MyItemType::Gold, decided_->gold}}, 1, kSource);
  // Reading the flag also clears it, so one win drops one photo.
  if (std::exchange(Global::gBonusLevelSucc, false)) DataManagerAncient::rewardLevelCheck(false);

  int shape = Global::gBonusLevelShapeId;
  GlobalMaster::LogEventTrack("Level_End", shape > 0 ? LevelWonReport(shape, "")
                                                     : LevelWonReport(DB::Other_->OpenLevel(), LevelData::ModeType));
}

void WinPanelBonus::setup() {
  CloseOn(nextButton);
  if (!decided_) Decide();
  getGold = decided_->gold;
  getGoldText->Text("+" + std::to_string(getGold));
}

void WinPanelBonus::performClose() {
  nextButton->Interactable(false);
  if (decided_) decided_->debt.StrikeOff();
  // The payment below uses getGold, the copy made in setup, so the decision can go first.
  decided_.reset();
  GUIManager::addPop<ShowGetItem>({this, [this] { BasePop::performClose(); }})
      .Show({{MyItemType::Gold, getGold}}, kSource);
  Global::StartLevelType = GameStartType::Bonus;
}

}  // namespace popcove
