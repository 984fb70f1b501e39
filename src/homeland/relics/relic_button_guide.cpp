#include "homeland/relics/relic_button_guide.h"

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "map/main_screen/bottom_bar.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Above the guide's own dimming.
constexpr int kLiftedOrder = 101;

Button* RelicButton() {
  if (!MainSceneBottom::ins || !MainSceneBottom::ins->ancientButton) return nullptr;
  return MainSceneBottom::ins->ancientButton->Self().Get<Button>();
}

}  // namespace

void RelicButtonGuide::show() {
  Button* button = RelicButton();
  if (!button || !GUIManager::ins) return;
  GUIManager::RemoveAllAutoPop();
  if (open_) open_->Self().Destroy();

  open_ = Instantiate<RelicButtonGuide>(Template("Prefabs/RelicButtonGuide"), &GUIManager::ins->Self());
  if (!open_) return;
  std::string text;
  for (const DialogData& line : Global::lsDialogData) {
    if (line.blockid == kDialogBlock) text += (text.empty() ? "" : "\n") + line.content;
  }
  open_->words->Text(text);
  if (!button->Self().Get<Canvas>()) button->Self().Add<Canvas>(SortingLayer::UI, kLiftedOrder);
  button->onClick.Add({open_.Get(), &RelicButtonGuide::Done});
}

void RelicButtonGuide::Done() { Self().Destroy(); }

// The button's own action, opening the relic page, goes on as always.
void RelicButtonGuide::OnDestroy() {
  if (Button* button = RelicButton()) {
    button->onClick.Remove({this, &RelicButtonGuide::Done});
    if (Canvas* lift = button->Self().Get<Canvas>()) lift->Remove();
  }
  if (open_.Get() == this) open_ = nullptr;
}

}  // namespace popcove
