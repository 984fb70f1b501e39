#pragma once

#include <memory>
#include <string>

#include "data/store/record.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace popcove {

// What the player has achieved and collected at one level. The flags are 0 or 1.
struct LevelInfo {
  static constexpr int kNoResult = -1;

  int starCount = kNoResult;
  int isGetRewards = 0;  // the reward of its map element
  int isBoxRewards = 0;  // the gift box on its node
  int isShowEmoji = 0;
  JSON_FIELDS(starCount, isGetRewards, isBoxRewards, isShowEmoji)
};

// Entries are shared with the map's nodes, which change them in place. None is null.
using LevelInfoMap = OrderedMap<std::string, std::shared_ptr<LevelInfo>>;

template <>
struct JsonCodec<LevelInfoMap> {
  static Json Write(const LevelInfoMap& levels);
  static bool Read(const Json& json, LevelInfoMap& levels, JsonFault& fault);
};

// A node of the map, as far as the record needs to know it.
class IMapNode : public Component {
 public:
  virtual void Show() = 0;
  virtual void OpenStarPanel(bool isAuto) = 0;
};

// The saved part of Level.
class ILevel : public DBRecord {
 public:
  ILevel() { InitData(); }
  void InitData() final;

  void SetLevelInfoData(const std::string& key, const std::shared_ptr<LevelInfo>& info);

  DBValue<LevelInfoMap> LevelInfoData{this, "levelInfoData"};

 private:
  void TakeOverOlderSave();
};

// The result of every level, and what the map has yet to show of the latest one.
class Level : public ILevel {
 public:
  static std::string GetLevelKey(int level) { return "l" + std::to_string(level); }

  void ReadLocalData() override;

  // The stored entry itself, or a new one that is not stored.
  std::shared_ptr<LevelInfo> GetLevelInfo(int level) const;
  // Stores an entry and credits the stars it has over the stored one; the best star count is never lowered. To have
  // stars credited, pass a copy: changing the stored entry leaves nothing to compare with.
  void SetLevelInfo(int level, const std::shared_ptr<LevelInfo>& info);
  void SetLevelInfo(int level, const LevelInfo& info) { SetLevelInfo(level, std::make_shared<LevelInfo>(info)); }
  void saveData(const std::string& key, const std::shared_ptr<LevelInfo>& info);
  // In memory only.
  void ClearLevelInfos() { LevelInfoData.Value().clear(); }
  // Makes a map element's reward collectable again, changing the player's gold by the amount.
  void ResetLevelRewardInfo(int level, int gold);

  // The steps of the map's playback.
  void DoMaxLevelChangeMove(int level);
  void DoStarChange();
  void DoAutoPlay();

  Event<int> OnMaxLevelChangeMove;
  Event<int> OnStarChangePlay;

  int openLevelId = 1;  // what the map treats as the open level while it animates
  bool isMaxLevelChange = false;
  bool isNeedAutoPlay = false;  // the next start panel is to open by itself
  bool isPageChange = false;
  Ref<IMapNode> beforeMaxNode;  // where the player's head last stood
  int starChangeLevelId = -1;   // whose stars are to appear
  int starChangeBeforCount = 0;
};

}  // namespace popcove
