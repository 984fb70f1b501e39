// One reel of the slot machine: a looping list of its cells, of which three are in view.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/draw/sprite.h"
#include "engine/tween/tween.h"
#include "engine/widgets/recycling_list.h"

namespace popcove {

class Image;
class Label;

struct LSSlotModel {
  // One for each cell.
  static std::vector<LSSlotModel> createModels();

  int index = 0;
  Sprite cellImg;
};

struct LSSlotParams {
  int GetItemValueAtIndex(int index) const { return startItemNumber + index * increment; }

  // An image, with the children "cellimg" and "index".
  Template itemTemplate;
  int startItemNumber = 0;
  int increment = 1;
  Color selectedColor;  // behind the middle cell
  Color nonSelectedColor;
};

struct ReelMotion {
  float SPEED_MAX = 3000;              // units a second
  float FAST_SCROLL_TIME = 0.5f;       // until the first reel brakes
  float FAST_SCROLL_TIMEDELTA = 0.3f;  // and from each reel to the next
  float SLOW_SCROLL_TIME = 0.3f;       // of braking
};

class LSSlotViewsHolder final : public ListCell {
 public:
  void Show(const LSSlotModel& model);
  void setSelected(Color color) { FadeTo(color); }
  void setUnSelected(Color color) { FadeTo(color); }
  // Jolts the picture, as the reel catches.
  void Knock();

 private:
  void OnCreate() override;
  void FadeTo(Color color);

  Ref<Image> background;
  Ref<Image> cellimg;
  Ref<Label> indexTxt;
  std::optional<Color> wanted_;
  Tween fade_;
};

class LoopingSpinnerSlot final : public RecyclingList {
 public:
  // `onStop` runs at the end of every spin.
  void initWithDatas(std::vector<LSSlotModel> cells, int reelNumber, Action onStop, const ReelMotion& settings);
  // Turns, and stops with that cell in the middle. What is no cell is an error, and leaves the reel still.
  void startScroll(int result);
  bool IsTurning() const { return phase_ != Phase::Still; }

  LSSlotParams params;

 private:
  enum class Phase { Still, Running, Braking };

  ListCell* CreateCell(int) override { return MakeCell<LSSlotViewsHolder>(params.itemTemplate); }
  void BindCell(ListCell& cell) override;
  void LateUpdate() override;
  void MarkMiddleCell();
  void BrakeWhenDue();
  void oneScrollEndCall();

  std::vector<LSSlotModel> datas;
  int slotIndex = 0;
  int resultIndex = 0;  // the cell that ends up at the top
  float scrollTimer = 0;
  Action endCall;
  ReelMotion motion_;
  Phase phase_ = Phase::Still;
};

// Turns the reels together, and tells when the last has stopped.
class SlotController final : public Component {
 public:
  void init(Action onAllStopped);
  void startScroll(const std::vector<int>& resultIndexs);
  bool IsTurning() const;

  std::vector<Ref<LoopingSpinnerSlot>> slots;
  ReelMotion motion;

 private:
  void oneScrollEndCall();

  Action endCall;
  int endSlotCount = 0;
};

}  // namespace popcove
