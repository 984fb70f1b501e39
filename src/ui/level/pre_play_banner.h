#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Sweeps in with the level's goal, and starts play as it leaves.
class PrePlayBanner final : public BasePop {
 public:
  static constexpr float kShowTime = 1.5f;

  // Nothing else would start the level.
  void onBackKey() override {}

  Ref<Label> content;

 private:
  void setup() override;
  void Stop();
};

}  // namespace popcove
