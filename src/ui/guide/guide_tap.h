#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;

// Waits on a node that a guide has lifted above its mask for the node's next tap; then lets the node down and goes,
// and the guide carries on. The node's own action runs as always.
class GuideTap final : public Component {
 public:
  // Gives the node a button when it has none.
  static void Await(Object& node, Action done);

 private:
  void OnTap();

  Ref<Button> button_;
  Action done_;
};

}  // namespace popcove
