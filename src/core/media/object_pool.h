#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace popcove {

template <class T>
struct ObjectContainer {
  void Consume() { Used = known = true; }
  void Release() { Used = false; }

  std::shared_ptr<T> Item;
  bool Used = false;
  bool known = false;  // the pool will take this item back
};

// A pool of plain objects that grows on demand.
template <class T>
class ObjectPool {
 public:
  using Item = std::shared_ptr<T>;

  ObjectPool(std::function<Item()> create, int size) : createFunc(std::move(create)) {
    for (int i = 0; i < size; ++i) containers_.push_back({createFunc()});
  }

  Item Get() {
    auto free = std::ranges::find(containers_, false, &ObjectContainer<T>::Used);
    ObjectContainer<T>& container =
        free != containers_.end() ? *free : containers_.emplace_back(ObjectContainer<T>{createFunc()});
    container.Consume();
    return container.Item;
  }

  // With `isExt` the item may be released again without a warning.
  void Release(const Item& item, bool isExt = false) {
    auto container = std::ranges::find(containers_, item, &ObjectContainer<T>::Item);
    if (container == containers_.end() || !container->known) {
      return Log::Warning("This object pool does not contain the item provided: {}", static_cast<void*>(item.get()));
    }
    container->Release();
    container->known = isExt;
  }

  // Items that are handed out stay with their users.
  void Clear() { containers_.clear(); }

 private:
  std::function<Item()> createFunc;
  std::vector<ObjectContainer<T>> containers_;
};

}  // namespace popcove
