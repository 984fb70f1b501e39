#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace popcove {

// A small map that keeps insertion order, for wherever the order shows: rewards, event properties, JSON.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
  }

  // Null when the key is absent.
  const Value* Find(const auto& key) const {
    for (const value_type& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  Value Get(const auto& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }

  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value{}).second;
  }

  bool Remove(const auto& key) {
    auto found = std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    if (found == end()) return false;
    entries_.erase(found);
    return true;
  }
  // The predicate is given each key and value as a pair. Answers how many entries went.
  std::size_t RemoveIf(auto predicate) { return std::erase_if(entries_, predicate); }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
};

}  // namespace popcove
