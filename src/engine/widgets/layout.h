// Layouts place the active children of their object, each by its own size. They do so at the end of any frame in which
// a child came, went or was resized; in between, children may be moved freely.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace popcove {

// Keeps its object out of the parent's layout.
class IgnoreLayout final : public Component {};

class Layout : public Component {
 public:
  Vec2 spacing;
  Vec2 padding;  // at the left and right, and at the top and bottom
  // Where the children sit in the room they have: (0, 1) is the upper left.
  Vec2 alignment{0.5f, 0.5f};
  // Whether the object takes the size of its content.
  bool fitWidth = false;
  bool fitHeight = false;

  // For code that needs the places or the fitted size now, or has changed a setting.
  void Arrange();

 private:
  struct Item {
    Object* object;
    std::uint64_t serial;  // an address alone may be reused
    Vec2 size;
    bool operator==(const Item&) const = default;
  };

  // How many of the children, at least one, go in each row.
  virtual int ItemsPerRow(int count, float widestItem) const = 0;
  // Whether every child gets a cell as large as the largest, and rows start at the left.
  virtual bool HasEvenCells() const { return false; }

  void LateUpdate() override { Refresh(); }
  void Refresh();
  std::vector<Item> CollectItems() const;
  void Place();

  std::vector<Item> items_;
  Rect arrangedIn_;
};

// Left to right.
class RowLayout final : public Layout {
 public:
  explicit RowLayout(float gap = 0) { spacing = {gap, 0}; }

 private:
  int ItemsPerRow(int count, float) const override { return count; }
};

// Top to bottom.
class ColumnLayout final : public Layout {
 public:
  explicit ColumnLayout(float gap = 0) { spacing = {0, gap}; }

 private:
  int ItemsPerRow(int, float) const override { return 1; }
};

// Rows of equal cells, from the upper left.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(int columnCount = 0, Vec2 gap = {}) : columns(columnCount) { spacing = gap; }

  int columns;  // 0 for as many as fit

 private:
  int ItemsPerRow(int count, float widestItem) const override;
  bool HasEvenCells() const override { return true; }
};

}  // namespace popcove
