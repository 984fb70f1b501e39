#include "data/records/level.h"

#include <algorithm>
#include <limits>

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/base/text.h"
#include "homeland/relics/relic_rules.h"

namespace popcove {

Json JsonCodec<LevelInfoMap>::Write(const LevelInfoMap& levels) {
  Json::Map members;
  for (const auto& [key, info] : levels) members[key] = ToJson(*info);
  return members;
}

bool JsonCodec<LevelInfoMap>::Read(const Json& json, LevelInfoMap& levels, JsonFault& fault) {
  OrderedMap<std::string, std::optional<LevelInfo>> entries;
  if (!ReadJson(json, entries, fault)) return false;
  levels.clear();
  for (const auto& [key, info] : entries) {
    if (info) levels[key] = std::make_shared<LevelInfo>(*info);
  }
  return true;
}

void ILevel::InitData() {
  LevelInfoData.Value().clear();
  TakeOverOlderSave();
}

void ILevel::SetLevelInfoData(const std::string& key, const std::shared_ptr<LevelInfo>& info) {
  LevelInfoData.Value()[key] = info;
  LevelInfoData.SavePart(key, ToJson(*info));
}

// A highest unlocked level that a damaged save has lost is taken again from the levels won, rather than locking the map
// from level 2 on. A win always opens the next level, so it is the one after the highest won, whatever level is open
// now: a player who replays an older level has it open. The last level opens nothing after it. Other is read first.
void Level::ReadLocalData() {
  if (!DB::Other_ || !DB::Other_->maxLevelLost) return;
  int won = 0;
  for (const auto& [key, info] : LevelInfoData()) {
    std::optional<int> level = key.starts_with('l') ? ParseInt(std::string_view(key).substr(1)) : std::nullopt;
    if (level && info->starCount != LevelInfo::kNoResult) won = std::max(won, *level);
  }
  int best = won < std::numeric_limits<int>::max() ? won + 1 : won;
  if (!Global::lsLevelCfgDatas.empty()) {
    best = std::min(best, std::ranges::max(Global::lsLevelCfgDatas, {}, &LevelCfgData::level).level);
  }
  if (best > DB::Other_->MaxLevel()) DB::Other_->MaxLevel(best);
}

std::shared_ptr<LevelInfo> Level::GetLevelInfo(int level) const {
  std::shared_ptr<LevelInfo> stored = LevelInfoData().Get(GetLevelKey(level));
  return stored ? stored : std::make_shared<LevelInfo>();
}

void Level::SetLevelInfo(int level, const std::shared_ptr<LevelInfo>& info) {
  const std::string key = GetLevelKey(level);
  const bool isFirst = !LevelInfoData().Contains(key);
  const std::shared_ptr<LevelInfo> stored = GetLevelInfo(level);
  const int starsBefore = std::max(stored->starCount, 0);

  // Both get the better count, because a node of the map may still hold the entry that is being replaced.
  info->starCount = stored->starCount = std::max(info->starCount, stored->starCount);
  const int gain = std::max(info->starCount, 0) - starsBefore;

  if (isFirst || gain > 0) starChangeBeforCount = starsBefore;
  DataManagerAncient::levelCheck(level, isFirst);
  if (gain > 0) starChangeLevelId = level;
  DB::User_->changeItem(MyItemType::Star, gain);
  SetLevelInfoData(key, info);
}

void Level::saveData(const std::string& key, const std::shared_ptr<LevelInfo>& info) {
  if (info) SetLevelInfoData(key, info);
}

void Level::ResetLevelRewardInfo(int level, int gold) {
  const std::shared_ptr<LevelInfo> info = GetLevelInfo(level);
  if (info->isGetRewards != 1) return;
  DB::User_->changeItem(MyItemType::Gold, gold);
  info->isGetRewards = 0;
  SetLevelInfoData(GetLevelKey(level), info);
}

void Level::DoMaxLevelChangeMove(int level) {
  // The listeners move the head on, and with it beforeMaxNode.
  const Ref<IMapNode> nodeLeft = beforeMaxNode;
  openLevelId = level;
  OnMaxLevelChangeMove.Raise(level);
  if (nodeLeft) nodeLeft->Show();
}

void Level::DoStarChange() {
  if (starChangeLevelId <= 0) return;
  OnStarChangePlay.Raise(starChangeLevelId);
  starChangeLevelId = -1;
}

void Level::DoAutoPlay() {
  if (beforeMaxNode && isNeedAutoPlay) beforeMaxNode->OpenStarPanel(true);
  isNeedAutoPlay = false;
}

}  // namespace popcove
