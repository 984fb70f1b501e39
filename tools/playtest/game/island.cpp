// The island keeps counts of its own, which must never part from the inventory's.
#include "core/util/utils.h"
#include "data/records/db.h"
#include "homeland/island/island_store.h"
#include "playtest/entries.h"

namespace popcove::playtest {
namespace {

std::optional<std::string> CheckMirror(Driver&) {
  if (!DBIsland::IsLoaded()) return std::nullopt;
  for (ItemType kind : {ItemType::Coin, ItemType::Shield}) {
    const int onIsland = DBIsland::ins().getUserData()->getItem(kind);
    const int owned = DB::User_->getItem(Utils::toMyItemType(kind));
    if (onIsland != owned)
      return fmt::format("{}: {} on the island, {} in the inventory", NameOf(kind), onIsland, owned);
  }
  return std::nullopt;
}

const InvariantEntry kMirror("the island's gold and shields are the inventory's", CheckMirror);

}  // namespace
}  // namespace popcove::playtest
