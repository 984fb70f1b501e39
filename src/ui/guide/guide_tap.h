#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace popcove {

class Button;

// Waits on a node that a guide has lifted above its mask for the node's next tap; then lets the node down and goes,
// and the guide carries on. The node's own action runs as always.
//
// The player's result or timing can shut, hide or remove the button before it is tapped. Then the guide is told
// `lost` in place of `done`, so that it never waits on a button that no tap can reach.
class GuideTap final : public Component {
 public:
  // Gives the node a button when it has none.
  static void Await(Object& node, Action done, Action lost = {});
  // Whether a finger's tap can work the button: it is switched on and takes taps.
  static bool TakesTaps(const Button& button);

 private:
  void Update() override;
  void OnDisable() override;
  void OnTap();
  // The button can no longer be tapped: the guide is told so.
  void Lose();
  void LetGo();

  Ref<Button> button_;
  Action done_;
  Action lost_;
  bool over_ = false;
};

// Holds a guide's next move until the screen is ready for it. It waits on the scene's canvas, and so ends with the
// scene: a guide's step that a scene change cuts off runs again at its next trigger.
class GuideWait final : public Component {
 public:
  // Runs `then` once `ready` holds, asking it first at the end of this frame, when all that this frame's input does
  // has been done.
  static void When(std::function<bool()> ready, Action then);

 private:
  Routine Hold(std::function<bool()> ready, Action then);
};

}  // namespace popcove
