/*
 * Chooses the cells of each spin and pays the reward they match. getOneResults takes the next
 * scripted row while one is left and draws by weight after that, then stores the cells and their
 * reward key. Reward and rewardGet work from that stored key, so they answer for the latest spin
 * and have to be called after it. The place in the script is saved by DBSlot, while the grown
 * weights live in memory alone.
 */
#include "homeland/slot/spin_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/interface_extend.h"
#include "core/util/tagged_log.h"
#include "core/util/utils.h"
#include "engine/base/random.h"
#include "homeland/slot/slot_store.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

// The model's place among the objects that outlive the scenes.
class DataManagerSlotMono final : public Component {
 public:
  DataManagerSlot* dataManager = nullptr;
};

// Makes a copy for Draw to change; the rows keep the starting values that it returns to.
template <class Row>
std::vector<int> BaseWeights(const std::vector<Row>& rows) {
  std::vector<int> weights;
  weights.reserve(rows.size());
  for (const Row& row : rows) weights.push_back(row.weight);
  return weights;
}

// The drawn row's weight starts afresh, and all others grow. Null when there are no rows.
template <class Row>
const Row* Draw(const std::vector<Row>& rows, std::vector<int>& weights) {
  if (rows.empty()) return nullptr;
  // The index serves both lists, so weights must have one entry for each row, in the same order.
  const int drawn = Utils::getWeightRandomIndex(weights);
  weights[drawn] = rows[drawn].weight;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // With weights 10 and 20 and a growth of 5 each, drawing the first row twice leaves 10 and 30;
    // drawing the second then gives 15 and 20.
    if (i != drawn) DataManagerSlot::weightAddFunc(rows[i].weightAdd, weights, i);
  }
  return &rows[drawn];
}

cf_slot VariantFor(int level) {
  const std::vector<cf_slot>& variants = DataCfgSlot::cf_slotList();
  // The first match in table order wins, so rows belong in rising order of levelMax. With limits 5
  // and 10, level 4 gets the first row and level 5 the second.
  auto found = std::ranges::find_if(variants, [level](const cf_slot& row) { return row.levelMax > level; });
  if (found != variants.end()) return *found;
  // A level past every limit falls back to the first row.
  return variants.empty() ? cf_slot() : variants.front();
}

}  // namespace

std::string SlotRewardKey(std::vector<int> cells) {
  std::ranges::sort(cells);
  // After sorting, equal ends mean that all cells are alike. Otherwise 5, 0, 3 is sorted to 0, 3,
  // 5 and becomes "0|99|99", so neither the order nor the exact plain cells matter to the lookup.
  if (!cells.empty() && cells.front() != cells.back()) {
    std::ranges::replace_if(
        cells, [](int cell) { return cell >= kFirstPlainCell; }, kAnyCell);
  }
  return fmt::format("{}", fmt::join(cells, "|"));
}

std::optional<MyItemType> ItemOf(SlotRewardType type) {
  if (type == SlotRewardType::COIN) return MyItemType::Gold;
  if (type == SlotRewardType::DEFENSE) return MyItemType::Shield;
  if (type == SlotRewardType::SLOTCOUNT) return MyItemType::Slot;
  return std::nullopt;
}

void DataManagerSlot::Setup() {
  slotWeights = BaseWeights(DataCfgSlot::cf_slotProbabilityList());
  slotWeightsInner = BaseWeights(DataCfgSlot::cf_slotProbabilityInnerList());
  const auto& bridge = DBSlot::ins().bridge;
  cfgSlot = VariantFor(bridge ? bridge->getLevel() : 1);
  rewardProvide = InterfaceExtend::GetInterfaceDefaultExtend<ISlotRewardProvide>();
  Utils::GetDontDestroyObjectWithComponent<DataManagerSlotMono>().dataManager = this;
}

const std::vector<int>& DataManagerSlot::getOneResults() {
  // The saved index counts from 0, so a script of three rows serves indexes 0, 1 and 2, and the
  // next spin is drawn.
  const bool isScripted = DBSlot::ins().getIndexOrder() < std::ssize(DataCfgSlot::cf_slotProbabilityOrderList());
  resultsNow = isScripted ? NextScripted() : NextDrawn();
  setResultsRewardType();
  return resultsNow;
}

std::vector<int> DataManagerSlot::NextScripted() {
  const cf_slotProbabilityOrder& row = DataCfgSlot::cf_slotProbabilityOrderList()[DBSlot::ins().getIndexOrder()];
  // Saved as soon as the row is taken, so a restart does not repeat it.
  DBSlot::ins().addIndexOrder();
  return Utils::strSplit2Int(row.resultIndexs, '|');
}

std::vector<int> DataManagerSlot::NextDrawn() {
  const cf_slotProbability* row = Draw(DataCfgSlot::cf_slotProbabilityList(), slotWeights);
  if (!row) return {};
  std::vector<int> cells = Utils::strSplit2Int(row->resultIndexs, '|');
  for (int& cell : cells) {
    if (cell == kAnyTriple) {
      const cf_slotProbabilityInner* triple = Draw(DataCfgSlot::cf_slotProbabilityInnerList(), slotWeightsInner);
      // One kAnyTriple decides the whole row, whatever its other cells are: "100|100|100" with a
      // drawn index of 4 gives 4, 4, 4.
      return triple ? std::vector<int>(cells.size(), triple->index) : std::vector<int>();
    }
    // Each cell is drawn separately, and the upper end is excluded: a slotCellCount of 8 gives 2
    // to 7. Three such cells can come out alike, and the spin is then looked up as a triple.
    if (cell == kAnyCell) cell = Random::Range(kFirstPlainCell, DataCfgSlot::constCfg().slotCellCount);
  }
  return cells;
}

void DataManagerSlot::weightAddFunc(const std::string& weightAdd, std::vector<int>& weights, int index) {
  if (weightAdd.empty()) return;
  const std::vector<int> growth = Utils::strSplit2Int(weightAdd, '|');
  // "3" adds 3, and "2|5" adds 2, 3 or 4.
  weights[index] += growth.size() > 1 ? Random::Range(growth[0], growth[1]) : growth[0];
}

const cf_slotReward* DataManagerSlot::Reward() const {
  for (const cf_slotReward& row : DataCfgSlot::cf_slotRewardList()) {
    // The same key may pay differently in another variant, so slotId has to match as well.
    if (row.slotId == cfgSlot.slotId && row.rewardIndexs == resultsRewardType) return &row;
  }
  return nullptr;
}

void DataManagerSlot::rewardGet() {
  const cf_slotReward* row = Reward();
  if (!row) return GGLog::ins().Log("nothing");
  GGLog::ins().LogFormat("got {} {}", NameOf(row->rewardType), row->reward);
  switch (row->rewardType) {
    case SlotRewardType::COIN:
    case SlotRewardType::DEFENSE:
    case SlotRewardType::SLOTCOUNT:
      // The dereference relies on ItemOf having an item for each of these three cases; a kind
      // added here must be added there too.
      return GUIManager::addPop<ShowGetItem>().ShowOne(*ItemOf(row->rewardType), row->reward, kSource);
    case SlotRewardType::ATTACK:
      if (rewardProvide) rewardProvide->attack();
      return;
    case SlotRewardType::STEAL:
      if (rewardProvide) rewardProvide->steal();
      return;
    case SlotRewardType::OTHER:
      if (rewardProvide) rewardProvide->other(row->rewardIndexs);
      return;
  }
  // Every case returns, so only a value outside the named kinds gets here.
  GGLog::ins().Log("nothing");
}

}  // namespace popcove
