/*
 * Lays out a scrolling list from a table of running item starts, with cells just for the slots in
 * view. Drags, jumps and timed scrolls all end in MoveTo, which fills the viewport and then places
 * the cells. A slot carries the index on through the laps, so slot 7 of five items is item 2 on
 * lap 1. Showing a cell measures it, which can rewrite the table and shift scrolled_ in mid-fill,
 * so slots and starts read earlier may be stale afterwards.
 */
#include "engine/widgets/recycling_list.h"

#include <limits>

#include "engine/app/time.h"

namespace popcove {
namespace {

// Keeps a list of empty cells from showing them without end.
constexpr float kMinCellSize = 1;
// A cell that only touches the edge of the viewport is not in view.
constexpr float kEdgeTolerance = 0.01f;
// Arriving shows cells, whose measured sizes may move the destination.
constexpr int kMaxCorrections = 8;

}  // namespace

void RecyclingList::ResetItems(int count) {
  StopMovement();
  // No slot lies between 0 and -1, so this retires the whole list; MoveTo then takes the cells
  // back from the spares and binds them again.
  RecycleOutside(0, -1);
  sizes_.assign(std::max(count, 0), std::max(defaultCellSize, kMinCellSize));
  SumSizes();
  MoveTo(std::clamp(scrolled_, 0.0f, MaxScrolled()));
}

void RecyclingList::InsertItems(int index, int count) {
  if (count <= 0) return;
  index = std::clamp(index, 0, ItemCount());
  float size = std::max(defaultCellSize, kMinCellSize);
  // Items put in at or before the viewport's start push scrolled_ on by their assumed length.
  // Appending shifts nothing, and the index test also keeps SlotStart from dividing by zero in an
  // empty list.
  if (index < ItemCount() && SlotStart(index) <= scrolled_ + padding) scrolled_ += count * (size + spacing);
  timedScroll_.reset();
  // Slots depend on the item count through the laps, so a looping list binds its cells anew;
  // otherwise they are just renumbered.
  if (looping) RecycleOutside(0, -1);
  for (ListCell* cell : VisibleCells()) {
    if (cell->index_ >= index) cell->slot_ = cell->index_ += count;
  }
  sizes_.insert(sizes_.begin() + index, count, size);
  SumSizes();
  MoveTo(scrolled_);
}

void RecyclingList::DropSpareCells() {
  for (const Ref<ListCell>& cell : std::exchange(spares_, {})) {
    if (cell) cell->Self().Destroy();
  }
}

std::vector<ListCell*> RecyclingList::VisibleCells() const {
  std::vector<ListCell*> cells;
  for (const Ref<ListCell>& cell : visible_) {
    if (cell) cells.push_back(cell.Get());
  }
  std::ranges::sort(cells, {}, &ListCell::slot_);
  return cells;
}

float RecyclingList::ViewportSize() const { return std::abs(Dot(Self().Size(), Forward())); }

// The last item's trailing spacing is taken off: three items of 100 with spacing 10 and padding 20
// make 330 - 10 + 40 = 360.
float RecyclingList::ContentSize() const { return sizes_.empty() ? 0 : starts_.back() - spacing + 2 * padding; }

double RecyclingList::NormalizedPosition() const {
  return MaxScrolled() > 0 ? 1 - std::clamp(static_cast<double>(scrolled_) / MaxScrolled(), 0.0, 1.0) : 1;
}

void RecyclingList::NormalizedPosition(double position) {
  timedScroll_.reset();
  MoveTo(static_cast<float>((1 - std::clamp(position, 0.0, 1.0)) * MaxScrolled()));
}

void RecyclingList::JumpTo(int index, float viewportPoint, float itemPoint) {
  StopMovement();
  if (!sizes_.empty()) Approach({std::clamp(index, 0, ItemCount() - 1), viewportPoint, itemPoint}, 0);
}

void RecyclingList::ScrollTo(int index, float seconds, float viewportPoint, float itemPoint, Action onDone) {
  if (seconds <= 0 || sizes_.empty()) {
    JumpTo(index, viewportPoint, itemPoint);
    onDone();
    return;
  }
  // Worked out before StopMovement clears the velocity, which NextSlotOf uses to choose the lap.
  Target target{NextSlotOf(std::clamp(index, 0, ItemCount() - 1), viewportPoint, itemPoint), viewportPoint, itemPoint};
  StopMovement();
  timedScroll_ = TimedScroll{target, ScrolledFor(target) - scrolled_, seconds, std::move(onDone)};
}

void RecyclingList::StopMovement() {
  Scroller::StopMovement();
  timedScroll_.reset();
}

float RecyclingList::CellSize(const ListCell& cell) const {
  float size = std::abs(Dot(cell.Self().Size(), Forward()));
  return size > 0 ? size : defaultCellSize;
}

void RecyclingList::Glide() {
  if (!timedScroll_) return Scroller::Glide();
  ++timedScroll_->frames;
  // A copy, since binding a cell or calling onDone may replace or clear timedScroll_. The distance
  // left falls with the square of the time left: of 400, 100 remain at half time.
  TimedScroll scroll = *timedScroll_;
  float timeLeft = 1 - Clamp01(scroll.frames * Time::Delta() / scroll.seconds);
  if (timeLeft == 0) timedScroll_.reset();
  Approach(scroll.target, scroll.distance * timeLeft * timeLeft);
  if (timeLeft == 0) scroll.onDone();
}

// Geometry

Vec2 RecyclingList::Forward() const { return (horizontal ? Vec2{-1, 0} : Vec2{0, 1}) * (reversed ? -1.0f : 1.0f); }

float RecyclingList::MaxScrolled() const { return std::max(ContentSize() - ViewportSize(), 0.0f); }

Rect RecyclingList::OffsetLimits() const {
  constexpr float kEndless = std::numeric_limits<float>::max();
  Vec2 a = Forward() * (looping ? -kEndless : 0);
  Vec2 b = Forward() * (looping ? kEndless : MaxScrolled());
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Rounds down for negative slots too: with five items, slot -1 gives -5 / 5 = -1 and so item 4,
// and slot -6 gives -10 / 5 = -2. The list must not be empty.
int RecyclingList::Lap(int slot) const { return (slot >= 0 ? slot : slot - ItemCount() + 1) / ItemCount(); }

float RecyclingList::SlotStart(int slot) const { return padding + Lap(slot) * starts_.back() + starts_[ItemOf(slot)]; }

int RecyclingList::SlotAt(float distance) const {
  distance -= padding;
  int lap = looping ? static_cast<int>(std::floor(distance / starts_.back())) : 0;
  // With starts 0, 110, 220 and 330, a distance of 150 finds 220 and steps back to item 1. Spacing
  // counts with the item before it, and the clamp keeps distances beyond the ends on a real item.
  auto next = std::ranges::upper_bound(starts_, distance - lap * starts_.back());
  return lap * ItemCount() + std::clamp(static_cast<int>(next - starts_.begin()) - 1, 0, ItemCount() - 1);
}

float RecyclingList::ScrolledFor(const Target& target) const {
  float scrolled =
      SlotStart(target.slot) + sizes_[ItemOf(target.slot)] * target.itemPoint - ViewportSize() * target.viewportPoint;
  return looping ? scrolled : std::clamp(scrolled, 0.0f, MaxScrolled());
}

int RecyclingList::NextSlotOf(int index, float viewportPoint, float itemPoint) const {
  if (!looping) return index;
  // Laps from the item's place on lap 0 to here. At 1.3, a list moving forwards takes lap 2, and
  // one moving backwards or standing still takes lap 1.
  float laps = (scrolled_ - ScrolledFor({index, viewportPoint, itemPoint})) / starts_.back();
  float speed = Dot(Velocity(), Forward());
  float lap = speed > 0 ? std::ceil(laps) : speed < 0 ? std::floor(laps) : std::round(laps);
  return index + static_cast<int>(lap) * ItemCount();
}

void RecyclingList::SumSizes() {
  starts_.assign(1, 0);
  for (float size : sizes_) starts_.push_back(starts_.back() + size + spacing);
}

// Cells

void RecyclingList::MoveTo(float scrolled) {
  scrolled_ = scrolled;
  FillViewport();
  PlaceCells();
}

void RecyclingList::Approach(const Target& target, float distanceLeft) {
  for (int i = 0; i < kMaxCorrections && !sizes_.empty(); ++i) {
    float wanted = ScrolledFor(target) - distanceLeft;
    // The first round moves even when already there, so that the viewport is filled; later rounds
    // stop once measuring no longer shifts the destination.
    if (i > 0 && wanted == scrolled_) return;
    MoveTo(wanted);
  }
}

void RecyclingList::FillViewport() {
  // A cell that turns out to have another size changes what is in view, so the search starts again.
  for (bool resized = true; resized && !sizes_.empty();) {
    int first = SlotAt(scrolled_ + kEdgeTolerance);
    int last = SlotAt(scrolled_ + ViewportSize() - kEdgeTolerance);
    // This also drops cells that were destroyed, so front() below can be read without a check.
    RecycleOutside(first, last);
    // Growing outwards from the cells that stay keeps those still.
    int from = visible_.empty() ? first : visible_.front()->slot_;
    resized = false;
    for (int slot = from; slot <= last && !resized; ++slot) resized = ShowSlot(slot);
    for (int slot = from - 1; slot >= first && !resized; --slot) resized = ShowSlot(slot);
  }
  // Hidden only now, so a cell retired and reused within this fill is not switched off in between.
  for (const Ref<ListCell>& spare : spares_) {
    if (spare) spare->Active(false);
  }
}

void RecyclingList::RecycleOutside(int firstSlot, int lastSlot) {
  std::erase_if(visible_, [&](const Ref<ListCell>& cell) {
    if (cell && cell->slot_ >= firstSlot && cell->slot_ <= lastSlot) return false;
    if (cell) spares_.push_back(cell);
    return true;
  });
}

// Answers whether the item's size changed.
bool RecyclingList::ShowSlot(int slot) {
  if (std::ranges::any_of(visible_, [slot](const Ref<ListCell>& cell) { return cell->slot_ == slot; })) return false;
  int index = ItemOf(slot);
  ListCell* cell = TakeSpare(index);
  if (!cell) cell = CreateCell(index);
  if (!cell) return false;
  cell->index_ = index;
  cell->slot_ = slot;
  visible_.emplace_back(cell);
  cell->Active(true);
  // Binding may read world positions.
  PlaceCells();
  BindCell(*cell);

  float size = std::max(CellSize(*cell), kMinCellSize);
  if (index >= ItemCount() || size == sizes_[index]) return false;
  // Keeps the front cell still: if item 4 appears before item 5 and measures 140 instead of 100,
  // item 5 starts 40 later and scrolled_ grows by 40.
  int anchor = visible_.front()->slot_;
  float anchorStart = SlotStart(anchor);
  sizes_[index] = size;
  SumSizes();
  scrolled_ += SlotStart(anchor) - anchorStart;
  return true;
}

ListCell* RecyclingList::TakeSpare(int index) {
  // The cell that last showed this very item has the least to change.
  auto fits = [&](const Ref<ListCell>& cell) { return cell && CanReuse(*cell, index); };
  auto found = std::ranges::find_if(spares_, [&](const auto& cell) { return fits(cell) && cell->index_ == index; });
  if (found == spares_.end()) found = std::ranges::find_if(spares_, fits);
  if (found == spares_.end()) return nullptr;
  ListCell* cell = found->Get();
  spares_.erase(found);
  return cell;
}

void RecyclingList::PlaceCells() {
  for (const Ref<ListCell>& cell : visible_) {
    float fromCentre = SlotStart(cell->slot_) + sizes_[cell->index_] / 2 - scrolled_ - ViewportSize() / 2;
    Object& object = cell->Self();
    // Later items lie against Forward, hence the minus; taking off the rect's own centre allows
    // for a cell with any pivot.
    object.LocalPosition(Self().LocalRect().Center() - Forward() * fromCentre - object.LocalRect().Center());
  }
}

}  // namespace popcove
