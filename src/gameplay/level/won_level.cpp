#include "gameplay/level/won_level.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "gameplay/level/battle_data.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"
#include "meta/activities/activity_store.h"
#include "meta/pig/pig_bank.h"
#include "ui/panels/level_report.h"

namespace popcove {

WonLevel WonLevel::Store(int stars, int score, bool feedsPig, std::span<const ItemColor> onTheirWayOut) {
  WonLevel won{.level = DB::Other_->OpenLevel(), .stars = stars, .score = score, .feedsPig = feedsPig};
  PigBankData& bank = PigBankData::instance();
  won.pigGoldBefore = won.pigGoldAfter = bank.nowGold();
  // Replays of levels already won feed it too.
  if (feedsPig) won.pigGoldAfter = bank.SetPigBankGold(won.pigGoldBefore + Global::pConfigurer->nPigGetGold);
  // Bubbles that burst from now on are no longer counted, so the level's count is whole.
  BattleData::flush(onTheirWayOut);
  ++Global::LevelWinTotalTimes;
  // Only a level that has not been won before grows the flower, and the open level is still the one just won.
  won.grewFlower = DBActivity::ins().flower.CountWin(won.level == DB::Other_->MaxLevel());

  LevelInfo result = *DB::Level_->GetLevelInfo(won.level);
  result.starCount = stars;
  DB::Level_->SetLevelInfo(won.level, result);
  GlobalMaster::LogEventTrack("Level_End", LevelWonReport(won.level, LevelData::ModeType));
  InitScript::Instance->AddOpenLevel();
  DB::Other_->Won(true);
  return won;
}

}  // namespace popcove
