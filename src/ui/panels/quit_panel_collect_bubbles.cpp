#include "ui/panels/quit_panel_collect_bubbles.h"

#include "core/media/res_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/level/battle_data.h"
#include "meta/activities/activity_store.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void QuitPanelCollectBubbles::AskBefore(BasePop& asker, Action leave) {
  int count = BattleData::GetBubbleCollectCount();
  if (count <= 0) return leave();
  auto& warning = GUIManager::addPop<QuitPanelCollectBubbles>();
  warning.Show(count, std::move(leave));
  warning.askerPanel = asker.Self().FindChild("Panel");
}

void QuitPanelCollectBubbles::setup() {
  const ActivityBubbleData& tournament = DBActivity::ins().bubbleCollect;
  if (tournament.tarCfg) icon->Picture(ResManager::getBubbleCollectIcon(tournament.TargetColor(), false));
  okButton->onClick.Add({this, &QuitPanelCollectBubbles::OnOkButtonClick});
  CloseOn(noButton);
  CloseOn(closeButton);
  if (askerPanel) askerPanel->Active(false);
}

// Left as it is after a confirmation, which closes it.
void QuitPanelCollectBubbles::performClose() {
  BasePop::performClose();
  if (askerPanel && !isConfirmed) askerPanel->Active(true);
}

void QuitPanelCollectBubbles::Show(int count, Action confirm) {
  textNum->Text(std::to_string(count));
  action = std::move(confirm);
}

void QuitPanelCollectBubbles::OnOkButtonClick() {
  isConfirmed = true;
  action();
  close();
}

}  // namespace popcove
