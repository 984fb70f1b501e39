/*
 * Collects items under one parent and, a frame later, places them row by row from the top down.
 * Adding an item starts the layout routine unless one is already waiting, and the pass first drops
 * items destroyed in the meantime.
 */
#include "ui/widgets/grid_layout_center.h"

namespace popcove {

void GridLayoutCenter::AddItem(Object& item) {
  Object* content = Self().FindChild("Content");
  item.Parent(content ? content : &Self(), Keep::Local);
  items.push_back(item);
  if (!pending_.IsRunning()) pending_ = StartRoutine(LayOutNextFrame());
}

void GridLayoutCenter::Clear() {
  // The list is emptied before the first item goes, so code that runs on a destroy finds it empty.
  for (const Ref<Object>& item : std::exchange(items, {})) {
    if (item) item->Destroy();
  }
}

Routine GridLayoutCenter::LayOutNextFrame() {
  co_await NextFrame();
  LayOut();
}

void GridLayoutCenter::LayOut() {
  std::erase_if(items, [](const Ref<Object>& item) { return !item; });
  std::vector<Object*> row;
  Vec2 rowSize;
  float tallestSoFar = 0;  // every full row is this high
  float y = 0;
  for (const Ref<Object>& item : items) {
    Vec2 cell = item->Size() + spacing;
    tallestSoFar = std::max(tallestSoFar, cell.y);
    // A cell includes its gap, and an exact fit wraps: at width 300, cells of 100 go two to a row.
    if (rowSize.x + cell.x >= Self().Size().x) {
      PlaceRow(std::exchange(row, {}), {-rowSize.x / 2, y});
      rowSize = {};
      y -= tallestSoFar;
    }
    row.push_back(item.Get());
    rowSize = {rowSize.x + cell.x, std::max(rowSize.y, cell.y)};
  }
  // y runs down from 0: at -200, a last row of 100 gives a height of 300.
  Self().Size({Self().Size().x, rowSize.y - y});
  PlaceRow(row, {(spacing.x - rowSize.x) / 2, y});
}

void GridLayoutCenter::PlaceRow(const std::vector<Object*>& row, Vec2 start) const {
  for (Object* item : row) {
    // Tied to the parent's pivot, an item stays put when the height changes.
    item->Anchor(item->Parent()->Pivot());
    item->AnchoredPosition(start);
    start.x += item->Size().x + spacing.x;
  }
}

}  // namespace popcove
