#include "data/records/level.h"

#include <algorithm>

#include "data/records/db.h"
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
