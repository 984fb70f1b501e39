#pragma once

#include "homeland/relics/relic_log.h"
#include "ui/popup/base_pop.h"

namespace popcove {

// The way into a relic's bonus level. The cool-down begins here, however the level ends.
class StartPanelRewardLevel final : public BasePop {
 public:
  // `paidWith` is what opened the level.
  void show(int relicId, LogRelic_Build::RelicRes paidWith) {
    ancientId = relicId;
    rr = paidWith;
  }

  Ref<Button> startButton;
  Ref<Button> closeButton;

 private:
  static constexpr int kNone = -1;

  bool popJudge() override { return ancientId != kNone; }
  void setup() override;
  void OnStartButtonClick();

  int ancientId = kNone;
  LogRelic_Build::RelicRes rr = LogRelic_Build::RelicRes::No;
};

}  // namespace popcove
