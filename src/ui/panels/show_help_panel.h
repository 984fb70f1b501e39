#pragma once

#include <string>

#include "engine/scene/template.h"
#include "gameplay/board/game_state.h"
#include "ui/popup/base_pop.h"

namespace popcove {

// Hands out the queued help items: each flies to the launcher or to the moves counter, and takes effect there.
class ShowHelpPanel final : public BasePop {
 public:
  // Where the queued items came from, for the analytics.
  static inline std::string UseType;

  // Closing early would lose the items still to come.
  void onBackKey() override {}

  Template helpItemPre;

 private:
  void setup() override;
  void performClose() override;
  Routine HandOut(std::vector<GameHelpType> items);
};

}  // namespace popcove
