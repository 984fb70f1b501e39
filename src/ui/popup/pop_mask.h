#pragma once

#include "engine/scene/object.h"

namespace popcove {

class ActionFade;

// The dark backdrop behind a popup.
class PopMask final : public Component {
 public:
  // As the parent's first child.
  static PopMask* create(Object& parent);
  // Fades out and goes.
  void close(float time);

  Ref<ActionFade> actFade;
};

}  // namespace popcove
