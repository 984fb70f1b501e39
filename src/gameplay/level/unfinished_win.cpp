#include "gameplay/level/unfinished_win.h"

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
  int nextLevel = 0;
  JSON_FIELDS(level, stars, nextLevel)
};

}  // namespace

void Finish() {
  const std::optional<Win> win = StorageMgr::GetObject<Win>(kKey, "");
  Prefs::DeleteKey(kKey);
  if (!win || win->level <= 0) return;
  LevelInfo result = *DB::Level_->GetLevelInfo(win->level);
  // The win panel may have got this far, and storing a result again would roll for its relic piece again.
  if (std::exchange(result.starCount, win->stars) < win->stars) DB::Level_->SetLevelInfo(win->level, result);
  // A level opened on the map since then stays open; the won one's next is unlocked all the same.
  if (win->level == DB::Other_->OpenLevel()) {
    InitScript::SetOpenLevel(win->nextLevel);
  } else if (win->nextLevel > DB::Other_->MaxLevel()) {
    const int open = DB::Other_->OpenLevel();
    InitScript::SetOpenLevel(win->nextLevel);
    DB::Other_->OpenLevel(open);
  }
}

}  // namespace popcove::UnfinishedWin
