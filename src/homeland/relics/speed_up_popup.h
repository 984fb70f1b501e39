#pragma once

#include <memory>

#include "homeland/relics/relic_log.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Shortens a bonus level's cool-down: by an hour for a video, or all the way for gold or a surplus piece.
class PopAncientSpeedUp final : public BasePop {
 public:
  static constexpr float GoldTime = 3600;  // the seconds that each step of the price buys
  static constexpr int ADTime = 3600;
  static constexpr int ADCountDay = 9999;

  static int getCost(int seconds);

  void show(std::shared_ptr<AncientData> relic) { data = std::move(relic); }

  Ref<Button> closeBtn;
  Ref<Button> goldBtn;
  Ref<Button> adBtn;
  Ref<Button> chipBtn;
  Ref<Label> timeTxt;
  Ref<Label> goldTxt;
  Ref<Label> adTxt;
  Ref<Label> chipTxt;

 private:
  bool popJudge() override { return data != nullptr; }
  void setup() override;

  void cdTimer(int seconds);
  void goldRefresh(int seconds);
  void adClick();
  void goldClick();
  void chipClick();
  // Static, because a video ends long after the popup has gone.
  static void speedUp(AncientData& relic, int time, LogRelic_Build::RelicRes rr);

  std::shared_ptr<AncientData> data;
};

}  // namespace popcove
