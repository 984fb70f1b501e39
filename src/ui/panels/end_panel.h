#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

// The notice at the top of the map, where the levels end.
class EndPanel final : public BasePop {
 public:
  static inline bool isShow = false;

  Ref<Button> closeButton;

 private:
  void setup() override;
  void OnDestroy() override;
};

}  // namespace popcove
