#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/items.h"
#include "engine/scene/object.h"

namespace popcove {

// Weighted picks, the tables' number lists and the objects that services live on.
class Utils {
 public:
  // Found or made, and kept across scenes.
  static Object& GetDontDestroyObject(const std::string& goName);
  template <class T>
  static T& GetDontDestroyObjectWithComponent() {
    return GetDontDestroyObject(ClassName<T>()).template GetOrAdd<T>();
  }

  // The first index wins one draw more than its weight and the last one fewer; the tables are tuned to that.
  static int getWeightRandomIndex(const std::vector<int>& weights);
  // One number for each part. From the first part that is no number on, they are 0.
  static std::vector<int> strSplit2Int(std::string_view str, char c);
  // Independent picks from a list of ids and weights, such as "7,60|8,40". None when it is malformed.
  static std::vector<int> getRandomIdFromStr(std::string_view srcStr, int needCount);

  static ItemType toItemType(MyItemType tp);
  static MyItemType toMyItemType(ItemType tp);
};

}  // namespace popcove
