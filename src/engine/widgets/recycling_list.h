// A long list that has objects only for the items in view, and reuses them as it scrolls.
//
//   class RankList : public RecyclingList {
//     ListCell* CreateCell(int) override { return MakeCell<RankRow>(rowTemplate); }
//     void BindCell(ListCell& cell) override { static_cast<RankRow&>(cell).Show(ranks[cell.Index()]); }
//   };
//   list->ResetItems(ranks.size());
#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroller.h"

namespace popcove {

// The component at the root of a cell. Look up the cell's parts in OnCreate.
class ListCell : public Component {
 public:
  // The item it shows.
  int Index() const { return index_; }

 private:
  friend class RecyclingList;

  int index_ = 0;
  int slot_ = 0;  // the same, but counting on through the laps of a looping list
};

// Runs from the top down, or from the left when it is `horizontal`. Cells are children of its object, centred across
// it.
class RecyclingList : public Scroller {
 public:
  // Along the list; assumed for every item until its cell has been measured.
  float defaultCellSize = 100;
  float spacing = 0;
  // Before the first item and after the last.
  float padding = 0;
  // The first item is at the bottom or the right.
  bool reversed = false;
  // The first item follows the last, without end.
  bool looping = false;

  // Raised with the normalised position.
  Event<double> onPositionChanged;

  int ItemCount() const { return static_cast<int>(sizes_.size()); }
  // Forgets the items' sizes, stops, and binds the cells in view afresh.
  void ResetItems(int count);
  // What is in view stays in place.
  void InsertItems(int index, int count);
  // Destroys the cells that are waiting to be reused.
  void DropSpareCells();

  // In the order of the list.
  std::vector<ListCell*> VisibleCells() const;
  float ViewportSize() const;
  float ContentSize() const;
  // 1 at the start of the list, 0 at its end.
  double NormalizedPosition() const;
  void NormalizedPosition(double position);

  // Brings a point of the item to a point of the viewport, as far as the ends allow. Both are fractions from the start
  // edge: (0.5, 0.5) centres the item.
  void JumpTo(int index, float viewportPoint = 0, float itemPoint = 0);
  // The same over time. A looping list that is moving keeps its direction. A jump, another scroll or the player's
  // finger ends it without `onDone`.
  void ScrollTo(int index, float seconds, float viewportPoint = 0, float itemPoint = 0, Action onDone = {});
  void StopMovement() override;

 protected:
  // Null leaves the item's place empty.
  virtual ListCell* CreateCell(int index) = 0;
  virtual void BindCell(ListCell& cell) = 0;
  virtual bool CanReuse(const ListCell&, [[maybe_unused]] int index) const { return true; }
  // Asked after every binding. By default, the size of the cell's object if it has one.
  virtual float CellSize(const ListCell& cell) const;

  // An active copy of the template in the list, with a T added unless it has one.
  template <class T>
  T* MakeCell(const Template& source) {
    Object* root = Instantiate(source, &Self());
    if (!root) return nullptr;
    root->Active(true);
    return &root->GetOrAdd<T>();
  }

  void Glide() override;

 private:
  struct Target {
    int slot;
    float viewportPoint;
    float itemPoint;
  };
  struct TimedScroll {
    Target target;
    float distance;
    float seconds;
    Action onDone;
    int frames = 0;
  };

  Vec2 Offset() const override { return Forward() * scrolled_; }
  void Offset(Vec2 offset) override { MoveTo(Dot(offset, Forward())); }
  Rect OffsetLimits() const override;
  void OnMoved() override { onPositionChanged.Raise(NormalizedPosition()); }

  // The way the content moves as the list advances.
  Vec2 Forward() const;
  float MaxScrolled() const;
  int Lap(int slot) const;
  int ItemOf(int slot) const { return slot - Lap(slot) * ItemCount(); }
  float SlotStart(int slot) const;
  int SlotAt(float distance) const;
  float ScrolledFor(const Target& target) const;
  int NextSlotOf(int index, float viewportPoint, float itemPoint) const;
  void SumSizes();

  void MoveTo(float scrolled);
  void Approach(const Target& target, float distanceLeft);
  void FillViewport();
  void RecycleOutside(int firstSlot, int lastSlot);
  bool ShowSlot(int slot);
  ListCell* TakeSpare(int index);
  void PlaceCells();

  std::vector<float> sizes_;
  std::vector<float> starts_{0};  // of each item, and of the next lap
  float scrolled_ = 0;            // from the start of the content to the start of the viewport
  std::vector<Ref<ListCell>> visible_;
  std::vector<Ref<ListCell>> spares_;
  std::optional<TimedScroll> timedScroll_;
};

}  // namespace popcove
