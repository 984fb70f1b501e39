/*
 * Chooses the relic pieces and photos a player wins, and answers questions about the relic config.
 * `levelCheck` goes from a chance to a relic to one of its pieces, while `rewardLevelCheck` draws
 * a photo from the unlocked relics. Both leave the reward in the record's cache and show nothing.
 * The config lists are text with entries split by "|"; where entries carry weights, `WeightedIds`
 * reads them as "id,weight" pairs.
 */
#include "homeland/relics/relic_rules.h"

#include <algorithm>

#include "core/util/utils.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "homeland/config/data_cfg_homeland.h"

namespace popcove {
namespace {

constexpr int kMissingPieceFactor = 2;

struct WeightedIds {
  // False, and an error, when the list is malformed.
  bool Append(std::string_view list) {
    for (std::string_view entry : Split(list, '|')) {
      const std::vector<std::string_view> parts = Split(entry, ',');
      const std::optional<int> id = ParseInt(parts[0]);
      const std::optional<int> weight = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
      if (!id || !weight) {
        Log::Error("getRandomIdFromStr error: \"{}\" is no id with a weight", entry);
        // Entries read before the bad one stay in the lists: "5,10|x" leaves id 5 with weight 10
        // and still answers false.
        return false;
      }
      ids.push_back(*id);
      weights.push_back(*weight);
    }
    return true;
  }
  // Needs at least one entry. Ids and weights share their index, so they have to grow together.
  int Pick() const { return ids[Utils::getWeightRandomIndex(weights)]; }

  std::vector<int> ids;
  std::vector<int> weights;
};

// Compares whole entries, so "1" is not found in "11|12", as it would be by a plain text search.
bool Lists(std::string_view ids, std::string_view id) { return std::ranges::count(Split(ids, '|'), id) > 0; }

}  // namespace

void DataManagerAncient::levelCheck(int level, bool isFirst) {
  Ancient& album = *DB::Ancient_;
  // Counted before the row is looked up, so first passes of levels without a reward row bring the
  // overdue reward nearer too. Replays don't count.
  if (isFirst) album.PassLevelCount(album.PassLevelCount() + 1);
  const cf_ancientLevelReward* row = DataCfgHomeland::cf_ancientLevelRewardDic().Find(level);
  if (!row) return;

  // Enough first passes without a reward make the next level with a row skip the roll, even if
  // that level is a replay.
  const bool isOverdue = album.PassLevelCount() >= AncientData::PassLevelCountMax;
  if (!isOverdue && Random::Range(0, 100) > (isFirst ? row->firstProbability : row->probability)) return;
  // Starts again once the chance is won, even if no piece can be chosen below.
  album.PassLevelCount(0);

  const std::vector<int> picked =
      Utils::getRandomIdFromStr(isFirst ? row->firstAncientProbability : row->ancientProbability, 1);
  const cf_ancient* cfg = picked.empty() ? nullptr : getAncientCfg(picked[0]);
  if (!cfg) return;
  const int chipId = getRandomChipId(cfg->chipProbability, album.getAncientData(cfg->id)->chips);
  // The -1 for a malformed list ends here without a reward.
  if (chipId > 0) album.addCacheReward(MyItemType::AChip, chipId, isFirst);
}

void DataManagerAncient::rewardLevelCheck(bool isFirst) {
  WeightedIds photos;
  const cf_ancient* firstUnlocked = nullptr;
  for (const auto& [key, data] : DB::Ancient_->Datas()) {
    const cf_ancient* cfg = data->rewardLevelUnlock ? getAncientCfg(data->id) : nullptr;
    if (!cfg) continue;
    if (!firstUnlocked) firstUnlocked = cfg;
    // The photos of the unlocked relics go into one draw, so their weights compete across relics
    // and not just within one.
    photos.Append(cfg->photoProbability);
  }
  // Also protects the line below: if there are ids, at least one relic was unlocked and
  // `firstUnlocked` is set.
  if (photos.ids.empty()) return;
  DB::Ancient_->addCacheReward(MyItemType::APhoto, isFirst ? firstUnlocked->firstPhoto : photos.Pick(), false);
}

int DataManagerAncient::getChipPhotoBelong(std::string_view sid, bool& isChip) {
  for (const auto& [id, cfg] : DataCfgHomeland::cf_ancientDic()) {
    isChip = Lists(cfg.chips, sid);
    if (isChip || Lists(cfg.photos, sid)) return id;
  }
  Log::Error("getChipPhotoBelong no find this id:{}", sid);
  // An unknown id comes back marked as a piece, so callers have to look at the returned `kNoRelic`
  // and not at `isChip`.
  isChip = true;
  return kNoRelic;
}

bool DataManagerAncient::isAllChips(const AncientData* data) {
  if (!data) Log::Error("isAllChips data is null");
  const cf_ancient* cfg = data ? getAncientCfg(data->id) : nullptr;
  // Goes by the configured ids and not by a count, so one missing piece is enough for false. A
  // null record or a missing config also gives false.
  return cfg && std::ranges::all_of(Utils::strSplit2Int(cfg->chips, '|'),
                                    [data](int id) { return data->chips.Contains(AncientData::formatKey(id)); });
}

// The answer may be null, after an error in the log, so callers check it before use.
const cf_ancient* DataManagerAncient::getAncientCfg(int ancientId) {
  const cf_ancient* cfg = DataCfgHomeland::cf_ancientDic().Find(ancientId);
  if (!cfg) Log::Error("getAncientCfg no find this id:{}", ancientId);
  return cfg;
}

int DataManagerAncient::getRandomChipId(std::string_view srcStr, const AncientData::Counts& has) {
  WeightedIds chips;
  if (!chips.Append(srcStr)) return -1;
  for (std::size_t i = 0; i < chips.ids.size(); ++i) {
    // Pieces not held yet weigh double. With "1,10|2,10|3,20" and piece 1 held, the weights become
    // 10, 20 and 40. Held pieces keep their weight and can still come up as repeats.
    if (!has.Contains(AncientData::formatKey(chips.ids[i]))) chips.weights[i] *= kMissingPieceFactor;
  }
  return chips.Pick();
}

}  // namespace popcove
