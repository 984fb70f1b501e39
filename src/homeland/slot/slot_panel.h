#pragma once

#include <string>

#include "core/types/items.h"
#include "data/records/owed_reward.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;
class Label;
class SlotController;
class SlotShow;

// The machine itself: its reels, its button and its counters.
class SlotPanel final : public Component {
 public:
  static SlotPanel* show(Object& pa);

  // From the press until the spin is paid.
  bool IsSpinning() const;

  Ref<Button> startBtn;
  Ref<Image> bg;
  Ref<Label> coinTxt;
  Ref<Label> slotCountTxt;
  Ref<Label> cdTxt;
  Ref<Object> cdPlate;  // around the countdown
  Ref<SlotController> slotController;
  Ref<SlotShow> effects;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void startClick();
  void scrollEndCall();
  void Pay();
  void onChangeItem(MyItemType, int, int) { ShowCounts(); }
  void ShowCounts();
  void onCd(bool isFull, const std::string& timeFormat);

  OwedReward owed_;  // in case the run ends before the reels do
  bool isTriple_ = false;
  bool isPayDue_ = false;
  bool isListening_ = false;
};

}  // namespace popcove
