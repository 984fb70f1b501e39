/*
 * Serves the slot machine's tables, loading each through Slot::ResManager when it is first asked
 * for and keeping it for the rest of the run. The references handed out stay valid, so callers may
 * hold pointers to rows.
 */
#include "homeland/slot/slot_tables.h"

#include "homeland/slot/slot_resources.h"

namespace popcove {
namespace {

// Every table has a row type of its own, and with it a cache of its own.
template <class Row>
const std::vector<Row>& Cached(const char* table) {
  using Rows = std::vector<Row>;
  // A failed load is kept as an empty table too, so it is not tried again in the same run.
  static const Rows rows = Slot::ResManager::ins().LoadConfig<Rows>(table).value_or(Rows());
  return rows;
}

}  // namespace

const cf_slot_const& DataCfgSlot::constCfg() {
  // Static because the function returns a reference, which must outlive the call.
  static const cf_slot_const none;
  const auto& rows = Cached<cf_slot_const>("cf_slot_const");
  return rows.empty() ? none : rows.front();
}

const std::vector<cf_slot>& DataCfgSlot::cf_slotList() { return Cached<cf_slot>("cf_slot"); }

const std::vector<cf_slotProbabilityOrder>& DataCfgSlot::cf_slotProbabilityOrderList() {
  return Cached<cf_slotProbabilityOrder>("cf_slotProbabilityOrder");
}

const std::vector<cf_slotProbability>& DataCfgSlot::cf_slotProbabilityList() {
  return Cached<cf_slotProbability>("cf_slotProbability");
}

const std::vector<cf_slotProbabilityInner>& DataCfgSlot::cf_slotProbabilityInnerList() {
  return Cached<cf_slotProbabilityInner>("cf_slotProbabilityInner");
}

const std::vector<cf_slotReward>& DataCfgSlot::cf_slotRewardList() { return Cached<cf_slotReward>("cf_slotReward"); }

}  // namespace popcove
