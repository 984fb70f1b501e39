// Taking items out of lists, by position or by chance. A list to take from must not be empty.
#pragma once

#include <numeric>
#include <utility>
#include <vector>

#include "core/util/maths.h"

namespace popcove {
namespace ListExtend {

// A weighted index. The first entry wins one draw more than its weight and the last one fewer.
inline int _weight(const std::vector<int>& weights) {
  int draw = MMath::Random(std::reduce(weights.begin(), weights.end()));
  for (int i = 0; i < std::ssize(weights); ++i) {
    if (weights[i] >= draw) return i;
    draw -= weights[i];
  }
  return 0;
}

inline constexpr int kLast = -1;

template <class T>
T Pop(std::vector<T>& list, int index = kLast) {
  if (index == kLast) index = static_cast<int>(list.size()) - 1;
  T item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}

template <class T>
T Random(const std::vector<T>& list) {
  return list.at(MMath::Random(static_cast<int>(list.size())));
}

template <class T>
T RandomPop(std::vector<T>& list) {
  return Pop(list, MMath::Random(static_cast<int>(list.size())));
}

// The last item fills the gap.
template <class T>
T RandomPopFast(std::vector<T>& list) {
  T& picked = list.at(MMath::Random(static_cast<int>(list.size())));
  std::swap(picked, list.back());
  return Pop(list);
}

template <class T>
void RandomSort(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 0; --count) {
    std::swap(list[MMath::Random(count)], list[count - 1]);
  }
}

}  // namespace ListExtend

namespace CollectionExtensions {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

}  // namespace CollectionExtensions
}  // namespace popcove
