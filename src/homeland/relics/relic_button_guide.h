#pragma once

#include "engine/scene/object.h"

namespace popcove {

class Label;

// After the player's very first relic find: the screen is dimmed, the relic button of the bottom bar is held up above
// it, and a few words say where the find belongs, until the button is tapped. Whatever was queued to pop up meanwhile
// is dropped, so that nothing covers the button.
class RelicButtonGuide final : public Component {
 public:
  static constexpr int kDialogBlock = 79;

  // Nothing happens without the bottom bar.
  static void show();

  Ref<Label> words;

 private:
  void OnDestroy() override;
  void Done();

  static inline Ref<RelicButtonGuide> open_;
};

}  // namespace popcove
