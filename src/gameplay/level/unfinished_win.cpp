#include "gameplay/level/unfinished_win.h"

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "data/records/storage_mgr.h"
#include "engine/save/prefs.h"
#include "gameplay/level/open_level.h"

namespace popcove::UnfinishedWin {
namespace {

constexpr char kKey[] = "UnfinishedWin";

struct Win {
  int level = 0;
  int stars = 0;
  int nextLevel = 0;  // saved, because at start-up it is not yet known where the map ends
  JSON_FIELDS(level, stars, nextLevel)
};

}  // namespace

void Note(int stars) {
  if (Global::gBonusLevelShapeId > 0) return;
  const int level = DB::Other_->OpenLevel();
  StorageMgr::SetObject(kKey, Win{level, stars, level == Global::nGameMaxLevel ? level : level + 1});
}

void StrikeOff() { Prefs::DeleteKey(kKey); }

void Finish() {
  const std::optional<Win> win = StorageMgr::GetObject<Win>(kKey, "");
  StrikeOff();
  if (!win || win->level != DB::Other_->OpenLevel()) return;
  LevelInfo result = *DB::Level_->GetLevelInfo(win->level);
  // The win panel may have got this far, and storing a result again would roll for its relic piece again.
  if (std::exchange(result.starCount, win->stars) < win->stars) DB::Level_->SetLevelInfo(win->level, result);
  InitScript::SetOpenLevel(win->nextLevel);
}

}  // namespace popcove::UnfinishedWin
