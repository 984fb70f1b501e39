/*
 * Turns the saved name and equipment ids into what a screen can draw: a cleaned name, the closest
 * id in the equipment table, and a list of items to choose from. Everything is read afresh from
 * DB::User_ and DataCfg::cf_equipDic, and nothing is written back. Where the kind picks a field of
 * the user, one that is neither Head nor Cloth counts as a launcher.
 */
#include "ui/avatar/avatar.h"

#include <cstdlib>
#include <optional>

#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/base/text.h"
#include "engine/draw/label.h"

namespace popcove::Avatar {
namespace {

const DBList<int>& Owned(MyItemType kind) {
  const User& user = *DB::User_;
  if (kind == MyItemType::Head) return user.BagHeads;
  return kind == MyItemType::Cloth ? user.BagClothes : user.BagLaunchers;
}

bool IsOfKind(const cf_equip& row, MyItemType kind) { return row.type == static_cast<int>(kind); }

}  // namespace

std::string ShownName() {
  std::u32string characters = DecodeUtf8(Trim(DB::User_->Name()));
  // Control characters inside the name survive the trim, so they go here: a name with a tab
  // between A and B becomes "AB". The cut below counts code points, not bytes.
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  return characters.empty() ? kGuestName : EncodeUtf8(characters.substr(0, kLongestName));
}

void ShowName(Label& label) {
  label.ColorTags(false);
  label.Wrap(false);
  label.Text(ShownName());
}

int InUse(MyItemType kind) {
  const User& user = *DB::User_;
  if (kind == MyItemType::Head) return user.Head();
  return kind == MyItemType::Cloth ? user.Cloth() : user.Launcher();
}

int NearestId(MyItemType kind, int id) {
  // Widened before subtracting, as the difference of two ints far apart would overflow.
  auto distance = [id](int other) { return std::llabs(static_cast<long long>(other) - id); };
  std::optional<int> nearest;
  for (const auto& [rowId, row] : DataCfg::cf_equipDic) {
    // The strict comparison keeps the row met first on a tie, such as 3 and 7 for id 5.
    if (IsOfKind(row, kind) && (!nearest || distance(rowId) < distance(*nearest))) nearest = rowId;
  }
  return nearest.value_or(id);
}

std::vector<Item> ItemsOf(MyItemType kind) {
  const DBList<int>& owned = Owned(kind);
  std::vector<Item> items;
  for (int id : owned.Get()) items.push_back({id, kind, DataCfg::cf_equipDic.Find(id), true});
  for (const auto& [id, row] : DataCfg::cf_equipDic) {
    if (IsOfKind(row, kind) && !owned.Contains(id)) items.push_back({id, kind, &row, false});
  }
  return items;
}

}  // namespace popcove::Avatar
