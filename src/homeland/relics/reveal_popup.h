#pragma once

#include "homeland/relics/ancient.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;

// Shows and grants the oldest piece or photo in the album's queue, and is followed by another until that is empty.
class ShowGetItemChip final : public BasePop {
 public:
  // Queues one, if there is anything to show. Asking too often is harmless.
  static void tryShow();

  Ref<Object> chipObj;
  Ref<Image> chipImage;
  Ref<Object> newChip;
  Ref<Button> openButton;
  Ref<Object> chipPos;  // where the picture flies to

  Ref<Object> photoObj;
  Ref<Image> photoImage;
  Ref<Object> newPhoto;
  Ref<Button> okButton;
  Ref<Object> photoPos;

 private:
  // Takes the reward only now, so that no two popups carry the same one.
  bool popJudge() override;
  void setup() override;
  void OnDestroy() override;

  void OnOpenButtonClick() { StartRoutine(ItemFly()); }
  Routine ItemFly();

  AncientReward data;
  int ancientId = 0;
  bool isPhoto = false;
};

}  // namespace popcove
