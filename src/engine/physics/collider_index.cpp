/*
 * Files running colliders by layer and grid cell, and collects those whose bounds overlap a given
 * area. Adding or changing one only queues its slot; the next search, count or listing works
 * through the queue before it reads anything. Removal unfiles at once and frees the slot for
 * another collider.
 */
#include "engine/physics/collider_index.h"

#include <bit>

#include "engine/base/immortal.h"

namespace popcove {
namespace {

// Cells are one world unit wide. Both counts are powers of two.
constexpr int kColumns = 16;
constexpr int kRows = 64;
constexpr int kLargeList = kColumns * kRows;
// A small collider reaches at most half of this, 0.625, from its centre, so a search widened by
// that much finds it in the cell of its centre.
constexpr float kLargestSmallSize = 1.25f;

int Line(float coordinate) {
  // Also gives a line to what has fallen for ever or is not a number.
  constexpr float kFarthest = 1e6f;
  // A NaN fails the comparison and lands at the low end. Without the limits the cast to int would
  // be undefined for huge values.
  return static_cast<int>(std::floor(coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest));
}

// The masks wrap negatives too: column -1 becomes 15, and column 17 shares its cells with column
// 1. Collect tells such strangers apart by their bounds.
int CellAt(int column, int row) { return (row & (kRows - 1)) * kColumns + (column & (kColumns - 1)); }

int CellOf(const Rect& bounds) {
  if (std::max(bounds.Size().x, bounds.Size().y) > kLargestSmallSize) return kLargeList;
  return CellAt(Line(bounds.Center().x), Line(bounds.Center().y));
}

}  // namespace

ColliderIndex& ColliderIndex::Get() { return Immortal<ColliderIndex>(); }

int ColliderIndex::Add(Collider& collider) {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<int>(entries_.size()));
    entries_.emplace_back();
  }
  int slot = freeSlots_.back();
  freeSlots_.pop_back();
  entries_[slot].collider = &collider;
  entries_[slot].objectSerial = collider.Self().Serial();
  MarkChanged(slot);
  return slot;
}

void ColliderIndex::Remove(int slot) {
  Unfile(slot);
  entries_[slot].collider = nullptr;
  freeSlots_.push_back(slot);
}

void ColliderIndex::MarkChanged(int slot) {
  if (!std::exchange(entries_[slot].changed, true)) changed_.push_back(slot);
}

void ColliderIndex::FileChanges() {
  for (int slot : changed_) {
    Entry& entry = entries_[slot];
    entry.changed = false;
    // Removed since it was queued, and already unfiled.
    if (!entry.collider) continue;
    entry.shape = entry.collider->WorldShape();
    entry.bounds = entry.shape.Bounds();
    int layer = entry.collider->Self().Layer();
    int cell = CellOf(entry.bounds);
    // A move within one cell ends here, with only shape and bounds refreshed.
    if (layer == entry.layer && cell == entry.cell) continue;
    Unfile(slot);
    File(slot, layer, cell);
  }
  changed_.clear();
}

void ColliderIndex::File(int slot, int layer, int cell) {
  Layer& home = layers_.at(layer);
  home.cells.resize(kLargeList + 1);
  Entry& entry = entries_[slot];
  entry.layer = layer;
  entry.cell = cell;
  entry.placeInLayer = static_cast<int>(home.slots.size());
  home.slots.push_back(slot);
  home.cells[cell].push_back(slot);
}

void ColliderIndex::Unfile(int slot) {
  Entry& entry = entries_[slot];
  if (entry.layer < 0) return;
  Layer& home = layers_[std::exchange(entry.layer, -1)];
  std::erase(home.cells[entry.cell], slot);
  // The last slot fills the hole, so the layer's list needs no search: taking 5 out of {5, 8, 9}
  // leaves {9, 8}.
  int last = home.slots.back();
  home.slots[entry.placeInLayer] = last;
  entries_[last].placeInLayer = entry.placeInLayer;
  home.slots.pop_back();
}

std::span<const ColliderIndex::Entry* const> ColliderIndex::Near(const Rect& area, LayerMask layers) {
  FileChanges();
  found_.clear();
  constexpr float kMargin = kLargestSmallSize / 2;
  int left = Line(area.min.x - kMargin);
  int bottom = Line(area.min.y - kMargin);
  // Beyond a full turn of the grid the cells repeat, and a collider would be found twice. From
  // column -1 the search ends at 14 at the latest.
  int right = std::min(Line(area.max.x + kMargin), left + kColumns - 1);
  int top = std::min(Line(area.max.y + kMargin), bottom + kRows - 1);
  int cellCount = std::max((right - left + 1) * (top - bottom + 1), 0);

  for (std::uint32_t bits = layers.Bits(); bits != 0; bits &= bits - 1) {
    const Layer& layer = layers_[std::countr_zero(bits)];
    // With so few colliders, checking them all is cheaper than visiting the cells. This also
    // covers a layer that never had a collider, whose cells do not exist yet.
    if (std::ssize(layer.slots) <= cellCount) {
      Collect(layer.slots, area);
      continue;
    }
    Collect(layer.cells[kLargeList], area);
    for (int row = bottom; row <= top; ++row) {
      for (int column = left; column <= right; ++column) Collect(layer.cells[CellAt(column, row)], area);
    }
  }
  return found_;
}

void ColliderIndex::Collect(const std::vector<int>& cell, const Rect& area) {
  for (int slot : cell) {
    if (entries_[slot].bounds.Overlaps(area)) found_.push_back(&entries_[slot]);
  }
}

int ColliderIndex::CountOn(int layer) {
  FileChanges();
  return static_cast<int>(layers_[layer].slots.size());
}

std::vector<Collider*> ColliderIndex::AllOn(int layer) {
  FileChanges();
  std::vector<Collider*> colliders;
  for (int slot : layers_[layer].slots) colliders.push_back(entries_[slot].collider);
  return colliders;
}

}  // namespace popcove
