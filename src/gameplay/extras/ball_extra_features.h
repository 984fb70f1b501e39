#pragma once

#include "engine/scene/component.h"

namespace popcove {

// The base of what makes a special bubble special. It sits on the bubble's overlay.
class BallExtraFeatures : public Component {
 public:
  // When its bubble is hit as a layered one.
  virtual void DoExtraFeatures() {}
  // Each time the launcher is reloaded, if its object is tagged "ExtraFeatures".
  virtual void ChangeEveryStep() {}
};

}  // namespace popcove
