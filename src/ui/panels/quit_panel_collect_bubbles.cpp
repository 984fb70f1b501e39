#include "ui/panels/quit_panel_collect_bubbles.h"

#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace popcove {

void QuitPanelCollectBubbles::setup() {
  okButton->onClick.Add({this, &QuitPanelCollectBubbles::OnOkButtonClick});
  CloseOn(noButton);
  CloseOn(closeButton);
}

void QuitPanelCollectBubbles::Show(int count, Action confirm) {
  textNum->Text(std::to_string(count));
  action = std::move(confirm);
}

void QuitPanelCollectBubbles::OnOkButtonClick() {
  action();
  close();
}

}  // namespace popcove
