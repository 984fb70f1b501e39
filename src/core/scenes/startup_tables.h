// The rows of the tables that Global holds. A reward text is pairs of item and count, as in "0,500|1,2".
#pragma once

#include <string>

#include "engine/base/record.h"

namespace popcove {

// A booster that can be bought for gold inside a level.
struct ItemShopData {
  int id = 0;
  int ItemType = 0;  // a MyItemType
  std::string Name;
  int Price = 0;
  int Count = 0;
  std::string Description;
  JSON_FIELDS(id, ItemType, Name, Price, Count, Description)
};

struct LevelCfgData {
  int level = 0;
  int shape = 0;  // the number of its level file
  int step = 0;   // moves; replaces the file's limit
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  int target = 0;         // the index of its goal text
  int isHelp = 0;         // not 0: the start panel offers help items
  std::string helpItems;  // GameHelpType names joined by "|"
  JSON_FIELDS(level, shape, step, star1, star2, star3, target, isHelp, helpItems)
};

struct LevelCfgDataBonus {
  int shape = 0;
  int step = 0;
  int damage = 0;  // of one ghost to the boss
  JSON_FIELDS(shape, step, damage)
};

struct StarChest {
  int id = 0;
  int cNum = 0;
  std::string rew;
  JSON_FIELDS(id, cNum, rew)
};

// What one of the day's free-gold videos pays.
struct FreeGold {
  int id = 0;  // which video, from 1
  std::string rew;
  bool isChest = false;
  JSON_FIELDS(id, rew, isChest)
};

// Boosters that cost nothing in one level.
struct LevelFreeItemData {
  int id = 0;
  int level = 0;
  std::string items;  // MyItemType numbers joined by ","
  JSON_FIELDS(id, level, items)
};

// A line that a guide speaks. The rows of one block are shown in order.
struct DialogData {
  int did = 0;
  int blockid = 0;
  std::string image;
  int mirror = 0;
  std::string name;  // of a story block's picture
  std::string content;
  JSON_FIELDS(did, blockid, image, mirror, name, content)
};

}  // namespace popcove
