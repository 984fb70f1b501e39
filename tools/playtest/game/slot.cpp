// The slot machine keeps counts of its own, which must never part from the inventory's.
#include "data/records/db.h"
#include "homeland/slot/slot_game.h"
#include "homeland/slot/slot_store.h"
#include "playtest/entries.h"

namespace popcove::playtest {
namespace {

std::optional<std::string> CheckSlotCounts(Driver&) {
  if (!SlotGame::ins) return std::nullopt;
  for (MyItemType kind : {MyItemType::Gold, MyItemType::Slot}) {
    const int shown = DBSlot::ins().getItem(kind);
    const int owned = DB::User_->getItem(kind);
    if (shown != owned) return fmt::format("{}: {} in the machine, {} owned", NameOf(kind), shown, owned);
  }
  return std::nullopt;
}

const InvariantEntry kSlotCounts("the slot machine's gold and spins are the inventory's", CheckSlotCounts);

}  // namespace
}  // namespace popcove::playtest
