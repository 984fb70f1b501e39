// The relic album's record. In the code a relic is an "ancient" and a piece of one a "chip".
//
// A relic is collected piece by piece, then charged with stars. That unlocks its bonus level, which closes for a day
// each time it is started, and whose wins bring photos.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/types/items.h"
#include "data/store/record.h"
#include "homeland/relics/reward_level_timer.h"

namespace popcove {

// The progress of one relic.
struct AncientData {
  static constexpr int PassLevelCountMax = 10;   // first wins after which a piece is sure to drop
  static constexpr int RewardLevelTime = 86400;  // the bonus level's cool-down

  using Counts = OrderedMap<std::string, int>;

  // The key of a relic, a piece or a photo.
  static std::string formatKey(int id) { return "s" + std::to_string(id); }

  // The first use brings the cool-down up to date.
  AncientRewardLevelTimer& getCDTimer();
  int DifferentChips() const { return static_cast<int>(chips.size()); }
  int DifferentPhotos() const { return static_cast<int>(photos.size()); }

  int id = 0;
  int star = 0;
  Counts chips;  // completing the set uses one of each; what is held after that is surplus
  Counts photos;
  std::vector<int> redChips;  // first finds that have not been looked at
  std::vector<int> redPhotos;
  bool isChipFinish = false;
  bool isChipFinishNew = false;  // the map has yet to show the completion
  bool rewardLevelUnlock = false;
  bool rewardLevelOpen = false;
  int rewardLevelTimer = 0;  // the run time at which a closed bonus level opens
  JSON_FIELDS(id, star, chips, photos, redChips, redPhotos, isChipFinish, isChipFinishNew, rewardLevelUnlock,
              rewardLevelOpen, rewardLevelTimer)

  std::shared_ptr<AncientRewardLevelTimer> _cdTimer;
};

// A piece or photo that has dropped. It is granted when it is shown.
struct AncientReward {
  MyItemType type = MyItemType::AChip;
  int chipId = 0;
  bool _isFirst = false;  // from the first win of a level
  JSON_FIELDS(type, chipId, _isFirst)
};

// Screens share a relic's entry with the record.
using AncientDataMap = OrderedMap<std::string, std::shared_ptr<AncientData>>;

template <>
struct JsonCodec<AncientDataMap> {
  static Json Write(const AncientDataMap& relics);
  static bool Read(const Json& json, AncientDataMap& relics, JsonFault& fault);
};

// The saved part of Ancient.
class IAncient : public DBRecord {
 public:
  IAncient() { InitData(); }
  void InitData() final;

  void SetDatas(const std::string& key, std::shared_ptr<AncientData> data);

  DBValue<AncientDataMap> Datas{this, "datas"};
  DBValue<int> PassLevelCount{this, "passLevelCount"};     // first wins since the last drop
  DBList<AncientReward> CacheReward{this, "cacheReward"};  // oldest first
  DBValue<bool> FirstPhoto{this, "firstPhoto"};            // has been granted
};

// A relic passed to these must be one of the record's own.
class Ancient : public IAncient {
 public:
  static constexpr int kFindRelic = -1;

  // Stores an empty entry for a relic that has none.
  std::shared_ptr<AncientData> getAncientData(int ancientId);
  void saveData(const AncientData& data);

  void addCacheReward(MyItemType type, int chipId, bool isFirst);
  // Takes a reward out of the queue and grants it. With a relic's id, it is a piece of that relic. One that belongs to
  // no relic is only taken out.
  void addChipOrPhoto(int chipId, int ancientId = kFindRelic);

  static bool hasRedChip(const AncientData& data) { return !data.redChips.empty(); }
  static bool hasRedPhoto(const AncientData& data) { return !data.redPhotos.empty(); }
  static bool hasRed(const AncientData& data) { return hasRedChip(data) || hasRedPhoto(data); }
  // Whether any relic has a new find or an open bonus level.
  bool HasNews();
  void removeRed(AncientData& data, bool isChip);
  void setIsChipFinishNewFalse(AncientData& data);

  static int getChipsCount(const AncientData& data);
  static bool hasOverChips(const AncientData& data) { return data.isChipFinish && getChipsCount(data) > 0; }
  // Spends one surplus piece, if there is one.
  bool useOverChips(AncientData& data);

  // Spends as many of the missing stars as the player has. True when that unlocks the bonus level.
  bool addStar(int ancientId);
  // Opens the bonus level, or closes it for the cool-down.
  void setRewardLevelTimer(int ancientId, bool isOpen);
  // True when the bonus level is open afterwards.
  bool speedUp(AncientData& data, int seconds);

 private:
  void Dequeue(int chipId);
};

}  // namespace popcove
