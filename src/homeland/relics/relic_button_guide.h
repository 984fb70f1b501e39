#pragma once

namespace popcove {

// After the player's very first relic find: the screen is dimmed, the relic button of the bottom bar is held up above
// it, and a few words say where the find belongs, until the button is tapped. Whatever was queued to pop up before is
// dropped, so that nothing covers the button, and what is queued meanwhile waits for the tap.
class RelicButtonGuide {
 public:
  static constexpr int kDialogBlock = 79;
  static constexpr int kDim = 200;
  static constexpr const char* kButtonPath = "GUIManager/layerBottom/MainSceneBottom(Clone)/EndImage/ButtonAncien";

  // Nothing happens without the bottom bar.
  static void show();
};

}  // namespace popcove
