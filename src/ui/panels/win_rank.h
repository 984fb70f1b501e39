#pragma once

#include "engine/scene/template.h"

namespace popcove {

// Fills a rank list with its rows.
class WinRank final : public Component {
 public:
  static constexpr int kRows = 10;

  Template itemRank;
  Ref<Object> contentScrollView;

 private:
  void Start() override {
    for (int i = 0; i < kRows; ++i) {
      if (Object* row = Instantiate(itemRank, contentScrollView.Get())) row->Active(true);
    }
  }
};

}  // namespace popcove
