// The piggy bank at a win: the pig comes in and the level's gold drops into it.
#pragma once

#include "engine/scene/routine.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
class Rig;

// Opened by the win sequence, which closes it again.
class EndPigBankDialog final : public BasePop {
 public:
  // The win has already put the gold in the bank; this shows the balance going from `before` to `after`.
  void Show(int addGoldCount, int before, int after);
  // The pig leaves.
  void PigOut();

  Ref<Label> addPigGoldText;
  Ref<Object> TextObj;
  Ref<Image> progressPigImage;
  Ref<Object> progressBar;  // holds the fill, and shows once the gold is counting in
  Ref<Rig> pigAnim;         // "into", "animation" and "out"

 private:
  void setup() override;
  // The win sequence takes it away.
  void onBackKey() override {}
  Routine DropIn();
  void ShowCount(int gold);
  void ShowFill(float fill);

  int addGold = 0;
  int nowPigGold = 0;
  int endPigGold = 0;
};

}  // namespace popcove
