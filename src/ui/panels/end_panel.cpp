#include "ui/panels/end_panel.h"

namespace popcove {

void EndPanel::setup() {
  isShow = true;
  CloseOn(closeButton);
}

void EndPanel::OnDestroy() { isShow = false; }

}  // namespace popcove
