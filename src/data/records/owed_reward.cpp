/*
 * Keeps a saved ledger of rewards that are noted but not yet struck off, so a later run can pay
 * what an earlier one left. PayLeftovers needs DB::User_ to be set.
 */
#include "data/records/owed_reward.h"

#include <algorithm>

#include "data/records/db.h"
#include "data/records/storage_mgr.h"

namespace popcove {
namespace {

constexpr char kKey[] = "OwedRewards";

struct Debt {
  RewardMap items;
  int scale = 1;
  std::string source;
  int id = 0;  // not saved, so 0 marks a debt of an earlier run
  JSON_FIELDS(items, scale, source)
};
using Debts = std::vector<Debt>;

Debts& Ledger() {
  static Debts debts = StorageMgr::GetObject<Debts>(kKey, "[]").value_or(Debts{});
  return debts;
}

Debts TakeOut(int id) {
  Debts taken;
  std::ranges::copy_if(Ledger(), std::back_inserter(taken), [id](const Debt& debt) { return debt.id == id; });
  std::erase_if(Ledger(), [id](const Debt& debt) { return debt.id == id; });
  // Saved before PayLeftovers credits anything, so a paid debt does not stay in the ledger.
  if (!taken.empty()) StorageMgr::SetObject(kKey, Ledger());
  return taken;
}

}  // namespace

void OwedReward::PayLeftovers() {
  for (const Debt& debt : TakeOut(0)) DB::User_->addItems(debt.items, debt.scale, debt.source);
}

void OwedReward::Note(const RewardMap& items, int scale, const std::string& source) {
  static int lastId = 0;
  // An object tracks one debt, so a new note drops its previous one.
  StrikeOff();
  id_ = ++lastId;
  Ledger().push_back({items, scale, source, id_});
  StorageMgr::SetObject(kKey, Ledger());
}

void OwedReward::StrikeOff() {
  // Resetting id_ makes a second call do nothing; TakeOut(0) would remove the leftovers.
  if (id_ != 0) TakeOut(std::exchange(id_, 0));
}

}  // namespace popcove
