#pragma once

#include <vector>

#include "core/types/items.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class Label;
struct FreeGold;

// Gold for videos, a few times a day: each video pays the next row of the free-gold table, and the day's last one a
// chest.
class FreeGoldDialog final : public BasePop {
 public:
  // After the day's reset.
  static bool CanShow();

  Ref<Button> closeButton;
  Ref<Button> adButton;
  Ref<Label> itemText;
  // With {0}, the videos a day, and {1}, the gold of the row shown: what the first video pays, before any.
  Ref<Label> contentText;
  // Its text once videos have been watched, when the row shown is the one paid last, whose place is {2}.
  std::string paidText;
  std::vector<Ref<Object>> progressObjs;

 private:
  void setup() override;
  void UpdateItemsData();
  void OnAdButton();
  void OnVideoAnswer(const std::string& answer);

  int watchAdCount = 0;
  int watchAdMaxCount = 0;
  int watchAdGetGold = 0;
  RewardMap dicItems;
  const FreeGold* freeGoldData = nullptr;
  std::string contentFormat;
};

}  // namespace popcove
