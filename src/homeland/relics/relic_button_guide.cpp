#include "homeland/relics/relic_button_guide.h"

#include "ui/guide/guide_tap.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

// The button's own action, opening the relic page, goes on as always.
void RelicButtonGuide::show() {
  Object* button = GUIManager::GetNodeTransformByPath(kButtonPath);
  if (!button) return;
  GUIManager::RemoveAllAutoPop();
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::AddCanvasRaycaster(*button, GUIManager::kGuideNodeOrder);
  GUIManager::AddGuideCanvasMask(*button, kDialogBlock, kDim);
  GuideTap::Await(*button, GUIManager::RemoveGuideCanvasMask);
}

}  // namespace popcove
