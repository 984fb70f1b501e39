#pragma once

#include <string>

#include "engine/scene/component.h"

namespace popcove {

class CanvasGroup;
class Label;

// Shows the engine's notices, such as a restored save or a full disk, one after another over whatever is on screen.
class NoticeBanner final : public Component {
 public:
  Ref<CanvasGroup> banner;
  Ref<Label> text;

 private:
  void Update() override;
  Routine Show(std::string notice);

  RoutineHandle showing_;
};

}  // namespace popcove
