#pragma once

#include "engine/widgets/toggle.h"

namespace popcove {

// A toggle whose check mark fades in and out.
class MyToggle final : public Toggle {
 public:
  Ref<Object> checkMark;
  bool fades = true;

 private:
  void OnCreate() override;
  void ShowMark(bool on, bool fade);
};

}  // namespace popcove
