#include "ui/panels/quit_panel.h"

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "meta/lives/physical_mgr.h"
#include "ui/panels/level_report.h"
#include "ui/panels/quit_panel_collect_bubbles.h"

namespace popcove {

void QuitPanel::setup() {
  okButton->onClick.Add({this, &QuitPanel::OnOkButtonClick});
  CloseOn(noButton);
  CloseOn(closeButton);
  ShowNodeLook();
  if (PhysicalMgr::lifeInPlay) return;
  warningText->Text("You will lose your progress on this level!");
  lifeLost->Active(false);
  pip->AnchoredPosition({0, pip->AnchoredPosition().y});
}

void QuitPanel::Update() {
  if (GameEvent::IsWinDecided() && !isBack2Main) close();
}

void QuitPanel::OnOkButtonClick() { QuitPanelCollectBubbles::AskBefore(*this, {this, &QuitPanel::Leave}); }

void QuitPanel::Leave() {
  ReportLifeUsed(DB::Other_->OpenLevel(), "Quit");
  PhysicalMgr::lifeInPlay = false;
  Global::StartLevelType = GameStartType::Restart;
  isBack2Main = true;
  close();
}

}  // namespace popcove
