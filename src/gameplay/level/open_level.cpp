#include "gameplay/level/open_level.h"

#include <algorithm>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "gameplay/level/palette.h"
#include "meta/activities/activity_store.h"

namespace popcove {
namespace {

// From this best level on, one win is enough for the next interstitial; before it, it takes two.
constexpr int kSeasonedLevel = 20;

}  // namespace

void InitScript::OnCreate() {
  if (!Instance) {
    Instance = this;
    Self().KeepAcrossScenes();
  }
  LevelEditorBase::Load();
  currentChapter = 1;
}

int InitScript::ChapterOf(int levelId) {
  return std::max(1, static_cast<int>(std::ranges::upper_bound(chapterSplitLine, levelId) - chapterSplitLine.begin()));
}

void InitScript::SetOpenLevel(int level) {
  // The last level is unknown until the map's tables have been read.
  if (Global::nGameMaxLevel > 0) level = std::min(level, Global::nGameMaxLevel);
  if (level > DB::Other_->MaxLevel()) {
    DB::Other_->MaxLevel(level);
    DB::Level_->isMaxLevelChange = true;
    GlobalMaster::UserSet({{"MaxLevel", level}});
    OnLevelChange.Raise();
    DBActivity::ins().ReCheckActivity();
  }
  DB::Other_->OpenLevel(level);
}

void InitScript::AddOpenLevel() {
  ++interstitialLevelRecord;
  SetOpenLevel(DB::Other_->OpenLevel() + 1);
}

bool InitScript::canPlayLevelInterstitial() const {
  int best = DB::Other_->MaxLevel();
  return best >= Global::pConfigurer->nInterstitiaLevel && interstitialLevelRecord > (best < kSeasonedLevel ? 1 : 0);
}

}  // namespace popcove
