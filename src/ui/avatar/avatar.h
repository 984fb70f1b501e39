// The player's name and equipment as screens show them, whatever the save holds.
#pragma once

#include <string>
#include <vector>

#include "core/types/items.h"

namespace popcove {

class Label;
struct cf_equip;

namespace Avatar {

inline constexpr int kLongestName = 12;  // in characters
inline constexpr char kGuestName[] = "Guest";

// One line of at most kLongestName characters; the guest's name when nothing is left.
std::string ShownName();
// Writes it literally, never as tags.
void ShowName(Label& label);

// `kind` is Cloth, Launcher or Head in all of these.

// The stored choice.
int InUse(MyItemType kind);
// The id of that kind in the equipment table that is nearest to `id`; `id` itself when the table has none.
int NearestId(MyItemType kind, int id);
// The item to draw for the player's choice.
inline int Shown(MyItemType kind) { return NearestId(kind, InUse(kind)); }

struct Item {
  int id = 0;
  MyItemType type = MyItemType::INVALID;
  const cf_equip* cfg = nullptr;  // null for an owned item that the table does not have
  bool has = false;
};
// What the player owns, in the order it was won, and then the rest of the table.
std::vector<Item> ItemsOf(MyItemType kind);

}  // namespace Avatar
}  // namespace popcove
