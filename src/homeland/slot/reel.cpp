/*
 * Runs the slot machine's reels. SlotController gives the reels the same cells and each its own
 * number, starts them together and counts their stops until the last has reported. A reel runs
 * fast, brakes after a time that grows with its number, and scrolls to the chosen cell; LateUpdate
 * drives this and tints the middle cell. initWithDatas has to come before startScroll, which
 * rejects an index outside the cells.
 */
#include "homeland/slot/reel.h"

#include <algorithm>

#include "core/media/sound_base.h"
#include "engine/app/time.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "homeland/slot/slot_resources.h"
#include "homeland/slot/slot_tables.h"

namespace popcove {
namespace {

constexpr int kFewestCells = 4;
constexpr float kFadeTime = 0.1f;
constexpr Vec2 kKnock{0, 16};
constexpr float kKnockTime = 0.3f;

LSSlotViewsHolder& ViewOf(ListCell* cell) { return static_cast<LSSlotViewsHolder&>(*cell); }

}  // namespace

std::vector<LSSlotModel> LSSlotModel::createModels() {
  std::vector<LSSlotModel> models;
  models.reserve(DataCfgSlot::constCfg().slotCellCount);
  for (int i = 0; i < DataCfgSlot::constCfg().slotCellCount; ++i) {
    models.push_back({i, Slot::ResManager::ins().LoadCellImg(i)});
  }
  return models;
}

// A cell

void LSSlotViewsHolder::OnCreate() {
  background = Get<Image>();
  cellimg = Self().FindChild("cellimg")->Get<Image>();
  indexTxt = Self().FindChild("index")->Get<Label>();
}

void LSSlotViewsHolder::Show(const LSSlotModel& model) {
  cellimg->Picture(model.cellImg);
  cellimg->Enabled(static_cast<bool>(model.cellImg));
  indexTxt->Text(std::to_string(model.index));
}

void LSSlotViewsHolder::FadeTo(Color color) {
  // LateUpdate asks for a colour every frame, so only a change may start a tween; otherwise the
  // running fade would be killed and begun again each time.
  if (std::exchange(wanted_, color) == color) return;
  fade_.Kill();
  fade_ = Tweens::Tint(*background, color, kFadeTime);
}

void LSSlotViewsHolder::Knock() {
  Tweens::Complete(cellimg->Self());
  Tweens::PunchPosition(cellimg->Self(), kKnock, kKnockTime);
}

// A reel

void LoopingSpinnerSlot::initWithDatas(std::vector<LSSlotModel> cells, int reelNumber, Action onStop,
                                       const ReelMotion& settings) {
  if (std::ssize(cells) < kFewestCells) return GGLog::ins().LogError("newCount is less 4");
  datas = std::move(cells);
  slotIndex = reelNumber;
  endCall = std::move(onStop);
  motion_ = settings;
  ResetItems(static_cast<int>(datas.size()));
  // Reels that stood level would look like a win.
  JumpTo(slotIndex * 2 % ItemCount());
}

void LoopingSpinnerSlot::BindCell(ListCell& cell) { ViewOf(&cell).Show(datas[cell.Index()]); }

void LoopingSpinnerSlot::startScroll(int result) {
  const int count = ItemCount();
  if (result < 0 || result >= count) {
    return GGLog::ins().LogError(fmt::format("resultIndex is:{} datas.Count:{}", result, count));
  }
  // The scroll aims at the top cell, one before the result, so that the result stands in the
  // middle of the three. Adding count keeps the index from going negative: with 8 cells, result 0
  // gives 7 and result 5 gives 4.
  resultIndex = (result + count - 1) % count;
  const int opposite = resultIndex + count / 2;
  // Starts from the cell half the list further on, or from the first when that runs past the end:
  // with 8 cells, target 2 starts at 6 and target 5 at 0.
  JumpTo(opposite < count ? opposite : 0);
  Velocity({0, motion_.SPEED_MAX});
  scrollTimer = 0;
  phase_ = Phase::Running;
}

void LoopingSpinnerSlot::LateUpdate() {
  RecyclingList::LateUpdate();
  MarkMiddleCell();
  if (phase_ == Phase::Running) BrakeWhenDue();
}

void LoopingSpinnerSlot::MarkMiddleCell() {
  const std::vector<ListCell*> cells = VisibleCells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Three cells in view give 3 / 2 = 1, the middle one.
    if (i == cells.size() / 2) {
      ViewOf(cells[i]).setSelected(params.selectedColor);
    } else {
      ViewOf(cells[i]).setUnSelected(params.nonSelectedColor);
    }
  }
}

void LoopingSpinnerSlot::BrakeWhenDue() {
  scrollTimer += Time::Delta();
  // With the default motion the first three reels brake after 0.5, 0.8 and 1.1 seconds, so they
  // stop one after another.
  if (scrollTimer <= motion_.FAST_SCROLL_TIME + motion_.FAST_SCROLL_TIMEDELTA * static_cast<float>(slotIndex)) return;
  // Leaving Running keeps the next frame from ordering the same scroll again.
  phase_ = Phase::Braking;
  ScrollTo(resultIndex, motion_.SLOW_SCROLL_TIME, 0, 0, {this, &LoopingSpinnerSlot::oneScrollEndCall});
}

void LoopingSpinnerSlot::oneScrollEndCall() {
  // Set before endCall, so that IsTurning no longer counts this reel when the listener asks.
  phase_ = Phase::Still;
  SoundBase::Play(&SoundBase::hit);
  for (ListCell* cell : VisibleCells()) ViewOf(cell).Knock();
  endCall();
}

// All three

void SlotController::init(Action onAllStopped) {
  endCall = std::move(onAllStopped);
  const std::vector<LSSlotModel> cells = LSSlotModel::createModels();
  for (int i = 0; i < std::ssize(slots); ++i) {
    slots[i]->initWithDatas(cells, i, {this, &SlotController::oneScrollEndCall}, motion);
  }
}

void SlotController::startScroll(const std::vector<int>& resultIndexs) {
  if (resultIndexs.size() != slots.size()) {
    return GGLog::ins().LogError(
        fmt::format("resultIndex len is:{} but slot has:{}", resultIndexs.size(), slots.size()));
  }
  // Cleared before any reel starts, or the stops of the last spin would count towards this one.
  endSlotCount = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->startScroll(resultIndexs[i]);
}

bool SlotController::IsTurning() const {
  return std::ranges::any_of(slots, [](const Ref<LoopingSpinnerSlot>& reel) { return reel->IsTurning(); });
}

void SlotController::oneScrollEndCall() {
  if (++endSlotCount == std::ssize(slots)) endCall();
}

}  // namespace popcove
