/*
 * Keeps the progress of the relics: grants pieces and photos, completes sets, and spends surplus
 * pieces and stars. A dropped reward waits in CacheReward until addChipOrPhoto grants it. addStar
 * and speedUp open the bonus level through setRewardLevelTimer, which keeps the open flag, the end
 * time and the relic's timer in step. Entries are shared and changed in place, so a change lasts
 * beyond the run only once saveData has written that relic's part.
 */
#include "homeland/relics/ancient.h"

#include <algorithm>

#include "core/events/event_bus.h"
#include "core/timing/super_timer.h"
#include "data/records/db.h"
#include "homeland/relics/relic_log.h"
#include "homeland/relics/relic_rules.h"

namespace popcove {
namespace {

void MarkRed(std::vector<int>& marks, int id, EEventName event) {
  // An id is marked once, and the event goes out only for a new mark.
  if (std::ranges::count(marks, id) > 0) return;
  marks.push_back(id);
  EEvent::Execute(event);
}

void CompleteSet(AncientData& data) {
  // Holding 1, 3 and 1 of three pieces leaves 2 of the second; the entries that reach 0 are
  // removed.
  for (auto& [key, count] : data.chips) --count;
  data.chips.RemoveIf([](const auto& entry) { return entry.second <= 0; });
  data.isChipFinish = data.isChipFinishNew = true;
}

// These two answer whether the find is a repeat.
bool AddChip(AncientData& data, int chipId) {
  // The count has to go up whatever the flag says, so it stands on the left of the test. The flag
  // is needed because completing the set removes entries: a piece found again may be back at 1 and
  // is still a repeat.
  const bool isRepeat = ++data.chips[AncientData::formatKey(chipId)] > 1 || data.isChipFinish;
  if (!isRepeat) MarkRed(data.redChips, chipId, EEventName::AncientChipRed);
  if (!data.isChipFinish && DataManagerAncient::isAllChips(&data)) CompleteSet(data);
  return isRepeat;
}

bool AddPhoto(AncientData& data, int photoId) {
  const bool isRepeat = ++data.photos[AncientData::formatKey(photoId)] > 1;
  if (!isRepeat) MarkRed(data.redPhotos, photoId, EEventName::AncientPhotoRed);
  return isRepeat;
}

}  // namespace

AncientRewardLevelTimer& AncientData::getCDTimer() {
  if (!_cdTimer) {
    // In two steps: init may open the bonus level, which asks for this very timer.
    _cdTimer = std::make_shared<AncientRewardLevelTimer>();
    _cdTimer->init(*this);
  }
  return *_cdTimer;
}

Json JsonCodec<AncientDataMap>::Write(const AncientDataMap& relics) {
  Json::Map members;
  for (const auto& [key, data] : relics) members[key] = ToJson(*data);
  return members;
}

bool JsonCodec<AncientDataMap>::Read(const Json& json, AncientDataMap& relics, JsonFault& fault) {
  // Read into a separate map first, so that a failure leaves the relics as they were. An entry is
  // kept only under the key of its own id, such as "s7" for 7.
  OrderedMap<std::string, std::optional<AncientData>> entries;
  if (!ReadJson(json, entries, fault)) return false;
  relics.clear();
  for (const auto& [key, data] : entries) {
    if (data && key == AncientData::formatKey(data->id)) relics[key] = std::make_shared<AncientData>(*data);
  }
  return true;
}

void IAncient::InitData() {
  Datas.Value().clear();
  PassLevelCount.Value() = 0;
  CacheReward.Get().clear();
  FirstPhoto.Value() = false;
}

void IAncient::SetDatas(const std::string& key, std::shared_ptr<AncientData> data) {
  const auto& stored = Datas.Value()[key] = std::move(data);
  Datas.SavePart(key, ToJson(*stored));
}

std::shared_ptr<AncientData> Ancient::getAncientData(int ancientId) {
  const std::string key = AncientData::formatKey(ancientId);
  std::shared_ptr<AncientData> data = Datas().Get(key);
  if (!data) {
    data = std::make_shared<AncientData>();
    data->id = ancientId;
    // The entry is stored before its timer is made, since setRewardLevelTimer looks the relic up
    // through here again and must get this same entry.
    SetDatas(key, data);
  }
  data->getCDTimer();
  return data;
}

void Ancient::saveData(const AncientData& data) { Datas.SavePart(AncientData::formatKey(data.id), ToJson(data)); }

void Ancient::addCacheReward(MyItemType type, int chipId, bool isFirst) { CacheReward.Add({type, chipId, isFirst}); }

void Ancient::Dequeue(int chipId) {
  // Searches from the newest and takes out one reward, so a second one with the same id stays in
  // the queue.
  for (int i = CacheReward.Count() - 1; i >= 0; --i) {
    if (CacheReward.Item(i).chipId == chipId) return CacheReward.RemoveAt(i);
  }
}

void Ancient::addChipOrPhoto(int chipId, int ancientId) {
  bool isChip = true;
  // The lookup also sets isChip. With a relic's id given it is skipped, and the find counts as a
  // piece.
  if (ancientId == kFindRelic) ancientId = DataManagerAncient::getChipPhotoBelong(std::to_string(chipId), isChip);
  Dequeue(chipId);
  if (ancientId == DataManagerAncient::kNoRelic) return;

  AncientData& data = *getAncientData(ancientId);
  const bool isRepeat = isChip ? AddChip(data, chipId) : AddPhoto(data, chipId);
  ReportRelicFind(data, chipId, isChip, isRepeat);
  saveData(data);
  // The screens that show the relic redraw, a set just completed included.
  if (isChip) EEvent::Execute(EEventName::AncientChipRed);
}

// The loop goes on after the first news, so that every relic's cool-down is brought up to date.
bool Ancient::HasNews() {
  bool any = false;
  for (const auto& [key, data] : Datas()) {
    // The cool-down may have ended while the game was closed.
    data->getCDTimer();
    any = any || data->rewardLevelOpen || hasRed(*data);
  }
  return any;
}

void Ancient::removeRed(AncientData& data, bool isChip) {
  (isChip ? data.redChips : data.redPhotos).clear();
  saveData(data);
  EEvent::Execute(isChip ? EEventName::AncientChipRed : EEventName::AncientPhotoRed);
}

void Ancient::setIsChipFinishNewFalse(AncientData& data) {
  data.isChipFinishNew = false;
  saveData(data);
}

int Ancient::getChipsCount(const AncientData& data) {
  int total = 0;
  for (const auto& [key, count] : data.chips) total += std::max(count, 0);
  return total;
}

bool Ancient::useOverChips(AncientData& data) {
  if (!data.isChipFinish) return false;
  // An empty entry on the way is dropped; the one that is spent from stays, even at 0, so that the piece it names
  // still counts as found when the next drop is weighed.
  bool spent = false;
  // With counts of 0 and 2, the first entry is removed and the second goes down to 1.
  while (!spent && !data.chips.empty()) {
    auto& [key, count] = *data.chips.begin();
    if (count > 0) {
      --count;
      spent = true;
    } else {
      // The key is copied because the reference points into the entry being removed.
      data.chips.Remove(std::string(key));
    }
  }
  // Saved even when nothing was spent, as empty entries may have gone.
  saveData(data);
  return spent;
}

bool Ancient::addStar(int ancientId) {
  const int held = DB::User_->getItem(MyItemType::Star);
  const std::shared_ptr<AncientData> data = Datas().Get(AncientData::formatKey(ancientId));
  if (held <= 0 || !data) return false;
  const cf_ancient* cfg = DataManagerAncient::getAncientCfg(ancientId);
  if (!cfg) return false;

  // With 3 of 5 stars in place, a player holding 10 pays 2, and one holding 1 pays that and the
  // level stays locked. The check above keeps held positive, which clamp needs for its upper
  // bound.
  const int amount = std::clamp(cfg->star - data->star, 0, held);
  data->star += amount;
  DB::User_->changeItem(MyItemType::Star, -amount, "relicUnlockRewardLevel");
  if (data->star < cfg->star) {
    saveData(*data);
    return false;
  }
  setRewardLevelTimer(ancientId, true);
  return true;
}

void Ancient::setRewardLevelTimer(int ancientId, bool isOpen) {
  AncientData& data = *getAncientData(ancientId);
  data.rewardLevelOpen = isOpen;
  if (isOpen) {
    // Closing the level leaves this set: unlocked is for good, open is not.
    data.rewardLevelUnlock = true;
    data.rewardLevelTimer = 0;
    data.getCDTimer().onlyFinish();
  } else {
    // The end is a point on the device's run time, not a length: now plus 86400 seconds. It is set
    // before the timer is told to check.
    data.rewardLevelTimer = SuperTimer::GetDeviceRunTime() + AncientData::RewardLevelTime;
    data.getCDTimer().check();
  }
  saveData(data);
}

bool Ancient::speedUp(AncientData& data, int seconds) {
  AncientRewardLevelTimer& timer = data.getCDTimer();
  // The end moves nearer: with 5000 seconds left, 3600 leave 1400 and the level stays closed,
  // while 5000 open it. The opening path saves in setRewardLevelTimer.
  data.rewardLevelTimer -= seconds;
  if (SuperTimer::GetDeviceRunTime() >= data.rewardLevelTimer) {
    setRewardLevelTimer(data.id, true);
    return true;
  }
  timer.check();
  saveData(data);
  return false;
}

}  // namespace popcove
