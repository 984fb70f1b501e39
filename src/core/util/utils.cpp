/*
 * Collects separate helpers for lasting objects, weighted picks, number lists and item types.
 * getRandomIdFromStr combines two of them: strSplit2Int reads each "id,weight" part and
 * getWeightRandomIndex chooses among the weights.
 */
#include "core/util/utils.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace popcove {
namespace {

// Both conversions search this table, so one new pair serves both directions. Types not listed
// become INVALID.
constexpr std::pair<MyItemType, ItemType> kIslandItems[] = {
    {MyItemType::Gold, ItemType::Coin}, {MyItemType::Star, ItemType::Star}, {MyItemType::Shield, ItemType::Shield}};

}  // namespace

Object& Utils::GetDontDestroyObject(const std::string& goName) {
  Object* found = Object::Find(goName);
  Object& holder = found ? *found : Object::Create(goName);
  holder.KeepAcrossScenes();
  return holder;
}

int Utils::getWeightRandomIndex(const std::vector<int>& weights) {
  if (weights.size() < 2) return 0;
  int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    // With weights 2 and 3, draws of 0, 1 and 2 pick index 0 and higher ones index 1. These draws
    // come from the engine's stream, not the one behind MMath.
    if (weights[index] >= draw) return index;
    draw -= weights[index];
  }
  return 0;
}

std::vector<int> Utils::strSplit2Int(std::string_view str, char c) {
  std::vector<std::string_view> parts = Split(str, c);
  // Sized up front, so a bad part leaves zeros from there on: "4,x,6" gives 4, 0, 0.
  std::vector<int> numbers(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::optional<int> number = ParseInt(parts[i]);
    if (!number) {
      Log::Error("[strSplit2Int] invalid str:{}", str);
      break;
    }
    numbers[i] = *number;
  }
  return numbers;
}

std::vector<int> Utils::getRandomIdFromStr(std::string_view srcStr, int needCount) {
  std::vector<int> ids;
  std::vector<int> weights;
  for (std::string_view part : Split(srcStr, '|')) {
    std::vector<int> pair = strSplit2Int(part, ',');
    // Catches only a missing weight. A malformed one arrives as 0, already logged by strSplit2Int.
    if (pair.size() < 2) {
      Log::Error("getRandomIdFromStr error: \"{}\" has no weight", part);
      return {};
    }
    ids.push_back(pair[0]);
    weights.push_back(pair[1]);
  }
  std::vector<int> picked;
  picked.reserve(std::max(needCount, 0));
  // The weights stay unchanged between picks, so an id can come up more than once.
  for (int i = 0; i < needCount; ++i) picked.push_back(ids[getWeightRandomIndex(weights)]);
  return picked;
}

ItemType Utils::toItemType(MyItemType tp) {
  for (auto [inventory, island] : kIslandItems) {
    if (inventory == tp) return island;
  }
  return ItemType::INVALID;
}

MyItemType Utils::toMyItemType(ItemType tp) {
  for (auto [inventory, island] : kIslandItems) {
    if (island == tp) return inventory;
  }
  return MyItemType::INVALID;
}

}  // namespace popcove
