#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class SlotPanel;
enum class IslandMode;

// The slot machine's screen. It takes the place of the island page, so the only way out of it is to an island: the
// player's own, or a neighbour's for a raid.
class SlotGame final : public BasePop {
 public:
  // The one that is open.
  static inline Ref<SlotGame> ins;

  // Behind the loading mask, closes the screen and makes a new island page.
  static void LeaveFor(IslandMode mode);

  void onBackKey() override { closeBtnClick(); }

  Ref<Button> closeBtn;

 private:
  void setup() override;
  void Update() override;
  void OnDestroy() override;
  void closeBtnClick();
  bool IsSpinning() const;

  Ref<SlotPanel> panel_;
  bool isLeaving_ = false;
};

}  // namespace popcove
