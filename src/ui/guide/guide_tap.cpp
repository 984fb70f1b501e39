#include "ui/guide/guide_tap.h"

#include "engine/widgets/button.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void GuideTap::Await(Object& node, Action done) {
  Button& button = node.GetOrAdd<Button>();
  GuideTap& tap = node.Add<GuideTap>();
  tap.button_ = &button;
  tap.done_ = std::move(done);
  button.onClick.Add({&tap, &GuideTap::OnTap});
}

void GuideTap::OnTap() {
  if (button_) button_->onClick.Remove({this, &GuideTap::OnTap});
  GUIManager::RemoveCanvasRaycaster(Self());
  Remove();
  done_();
}

}  // namespace popcove
