#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace popcove {

// Finds the running colliders near a place, at a cost that does not grow with their number.
//
// Each layer has a grid that wraps around, so the world needs no limits. A small collider is filed under its centre
// alone, which makes moving it cheap; the few large ones share a list that every search goes through. Changes are only
// noted as they happen, and filed before the next search.
class ColliderIndex {
 public:
  struct Entry {
    Rect bounds;
    Shape shape;
    Collider* collider = nullptr;
    std::uint64_t objectSerial = 0;
    int layer = -1;  // while not filed
    int cell = 0;
    int placeInLayer = 0;
    bool changed = false;
  };

  static ColliderIndex& Get();

  // Answers the collider's slot.
  int Add(Collider& collider);
  void Remove(int slot);
  void MarkChanged(int slot);

  // The entries whose bounds meet the area, in no useful order. Good until the next call on the index.
  std::span<const Entry* const> Near(const Rect& area, LayerMask layers);
  int CountOn(int layer);
  std::vector<Collider*> AllOn(int layer);

 private:
  struct Layer {
    std::vector<int> slots;
    std::vector<std::vector<int>> cells;  // then the list of large colliders
  };

  void FileChanges();
  void File(int slot, int layer, int cell);
  void Unfile(int slot);
  void Collect(const std::vector<int>& cell, const Rect& area);

  std::vector<Entry> entries_;
  std::vector<int> freeSlots_;
  std::vector<int> changed_;
  std::array<Layer, kLayerCount> layers_;
  std::vector<const Entry*> found_;
};

}  // namespace popcove
