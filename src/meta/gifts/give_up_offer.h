// The offer after a game over: a pack of help for another try at the level, once a run.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class Label;
struct cf_shopData;

class GiftPopNoGiveUp final : public BasePop {
 public:
  // The offer, or else the level's start panel for another try.
  static void TryShow();
  static inline bool canShow = true;

  Ref<Button> closeButton;
  Ref<Button> okButton;
  Ref<Label> priceText;
  Ref<Object> itemContent;
  Template itemCell;  // with children "icon" and "count"

 private:
  void setup() override;
  void performClose() override;
  void OnOkButtonClick();
  void BuyResult(bool succ, const cf_shopData* row);

  std::string ProductId;
};

}  // namespace popcove
