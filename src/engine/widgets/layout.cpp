/*
 * Splits the children's cells into rows and measures the block they fill, then places each child
 * from the top row down. Refresh does so only if the collected children, their sizes or the
 * object's own rectangle differ from the last time, while Arrange does so regardless. Inner
 * layouts are refreshed during collecting, so sizes settle from the inside out.
 */
#include "engine/widgets/layout.h"

#include <span>

namespace popcove {
namespace {

Vec2 Larger(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Vec2 RowSize(std::span<const Vec2> cells, float gap) {
  // Starts one gap short, since n cells have n - 1 gaps: widths 10 and 20 with a gap of 5 give -5,
  // 10, 35.
  Vec2 size{-gap, 0};
  for (Vec2 cell : cells) size = {size.x + gap + cell.x, std::max(size.y, cell.y)};
  return size;
}

}  // namespace

void Layout::Arrange() {
  items_ = CollectItems();
  Place();
}

void Layout::Refresh() {
  std::vector<Item> items = CollectItems();
  if (items == items_ && Self().LocalRect() == arrangedIn_) return;
  items_ = std::move(items);
  Place();
}

std::vector<Layout::Item> Layout::CollectItems() const {
  std::vector<Item> items;
  for (int i = 0; i < Self().ChildCount(); ++i) {
    Object& child = Self().Child(i);
    if (!child.Active() || child.IsDoomed() || child.Get<IgnoreLayout>()) continue;
    // An inner layout may be about to change its object's size.
    if (auto* inner = child.Get<Layout>(); inner && inner->Enabled()) inner->Refresh();
    items.push_back({&child, child.Serial(), child.Size()});
  }
  return items;
}

void Layout::Place() {
  std::vector<Vec2> cells;
  Vec2 largest;
  for (const Item& item : items_) largest = Larger(largest, item.size);
  for (const Item& item : items_) cells.push_back(HasEvenCells() ? largest : item.size);

  std::vector<std::span<const Vec2>> rows;
  std::size_t perRow = std::max(1, ItemsPerRow(static_cast<int>(cells.size()), largest.x));
  Vec2 block;
  for (std::size_t first = 0; first < cells.size(); first += perRow) {
    rows.push_back(std::span(cells).subspan(first, std::min(perRow, cells.size() - first)));
    Vec2 size = RowSize(rows.back(), spacing.x);
    block = {std::max(block.x, size.x), block.y + size.y + (first > 0 ? spacing.y : 0)};
  }

  Vec2 fitted = block + padding * 2;
  Self().Size({fitWidth ? fitted.x : Self().Size().x, fitHeight ? fitted.y : Self().Size().y});
  // Taken after the resize, so that the layout's own fitting does not look like a change to the
  // next Refresh.
  arrangedIn_ = Self().LocalRect();

  Vec2 blockMin = arrangedIn_.min + padding + (arrangedIn_.Size() - fitted) * alignment;
  float top = blockMin.y + block.y;
  auto item = items_.begin();
  for (std::span<const Vec2> row : rows) {
    Vec2 rowSize = RowSize(row, spacing.x);
    float left = blockMin.x + (HasEvenCells() ? 0 : (block.x - rowSize.x) * alignment.x);
    for (Vec2 cell : row) {
      // The room left around the item in its cell, which alignment then shares out.
      Vec2 slack = Vec2{cell.x, rowSize.y} - item->size;
      Vec2 corner = Vec2{left, top - rowSize.y} + slack * alignment;
      item->object->LocalPosition(corner + item->size * item->object->Pivot());
      left += cell.x + spacing.x;
      ++item;
    }
    top -= rowSize.y + spacing.y;
  }
}

int GridLayout::ItemsPerRow(int count, float widestItem) const {
  if (columns > 0) return columns;
  float pitch = widestItem + spacing.x;
  // One spacing is added because a row's last item has none after it: width 110, no padding,
  // spacing 10 and items of 30 give 120 / 40 = 3. Place raises a result below 1 to 1.
  return pitch > 0 ? static_cast<int>((Self().Size().x - 2 * padding.x + spacing.x) / pitch) : count;
}

}  // namespace popcove
