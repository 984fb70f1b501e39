#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace popcove {

// Resources written in C++ (templates, scenes, clips, rigs), filed under their path before main() runs.
template <class T>
class Catalog {
 public:
  using Entries = std::map<std::string, T, std::less<>>;

  static void Add(std::string path, T value) {
    auto [entry, isNew] = Immortal<Catalog>().entries_.try_emplace(std::move(path), std::move(value));
    if (!isNew) Log::Fatal("two resources share the path " + entry->first);
  }

  // Null when there is none.
  static const T* Find(std::string_view path) {
    auto found = All().find(path);
    return found == All().end() ? nullptr : &found->second;
  }

  static const Entries& All() { return Immortal<Catalog>().entries_; }

 private:
  Entries entries_;
};

}  // namespace popcove
