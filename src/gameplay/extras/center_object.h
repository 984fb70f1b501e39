#pragma once

#include "engine/scene/component.h"

namespace popcove {

// Something that bubbles hang from, and that goes once nothing touches it. Its object is tagged "centerball", and its
// parent is the holder that goes with it.
class CenterObject : public Component {
 public:
  // At the end of every turn.
  virtual void CheckAround();
  virtual void DestoryCenter();

 protected:
  bool destroy = false;
};

}  // namespace popcove
