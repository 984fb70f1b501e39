#include "homeland/relics/relic_button_guide.h"

#include "ui/guide/guide_tap.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

namespace {

void LetGo() {
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(true);
}

}  // namespace

// The button's own action, opening the relic page, goes on as always. Popups queued while the guide holds the screen,
// such as the next relic find, wait for that tap: opened under the dim, they could not be answered.
void RelicButtonGuide::show() {
  Object* button = GUIManager::GetNodeTransformByPath(kButtonPath);
  if (!button) return;
  GUIManager::RemoveAllAutoPop();
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(false);
  GUIManager::AddCanvasRaycaster(*button, GUIManager::kGuideNodeOrder);
  GUIManager::AddGuideCanvasMask(*button, kDialogBlock, kDim);
  GuideTap::Await(*button, LetGo);
}

}  // namespace popcove
