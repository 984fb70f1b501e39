#pragma once

#include "engine/draw/label.h"

namespace popcove {

class ActivityDataChild;

// Keeps the label on its object showing the time left of an activity. It reads the clock instead of counting, so it is
// right after a pause too.
class ActivityCountdown final : public Component {
 public:
  static void Show(Label& label, const ActivityDataChild& activity);
  static void Stop(Label& label);

 private:
  void Update() override;

  const ActivityDataChild* activity_ = nullptr;
  int shown_ = -1;
};

}  // namespace popcove
