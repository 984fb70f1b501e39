/*
 * Ends a wait on a button at most once: a tap or a loss first undoes the setup through LetGo, then
 * calls out. GuideWait instead runs a coroutine on the guide canvas until a condition holds.
 */
#include "ui/guide/guide_tap.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void GuideTap::Await(Object& node, Action done, Action lost) {
  Button& button = node.GetOrAdd<Button>();
  GuideTap& tap = node.Add<GuideTap>();
  tap.button_ = &button;
  tap.done_ = std::move(done);
  tap.lost_ = std::move(lost);
  button.onClick.Add({&tap, &GuideTap::OnTap});
}

bool GuideTap::TakesTaps(const Button& button) { return button.Enabled() && button.Interactable(); }

void GuideTap::Update() {
  if (!button_ || !TakesTaps(*button_)) Lose();
}

void GuideTap::OnDisable() { Lose(); }

// Hidden or gone with its node, or shut. Not when the whole scene goes: the guide's step then waits for its trigger.
void GuideTap::Lose() {
  if (over_ || Scenes::IsUnloading()) return;
  LetGo();
  lost_();
}

void GuideTap::OnTap() {
  if (over_) return;
  LetGo();
  done_();
}

void GuideTap::LetGo() {
  // Set first, so that an OnDisable set off by Remove below finds the wait over and reports no
  // loss.
  over_ = true;
  if (button_) button_->onClick.Remove({this, &GuideTap::OnTap});
  GUIManager::RemoveCanvasRaycaster(Self());
  Remove();
}

void GuideWait::When(std::function<bool()> ready, Action then) {
  Object* canvas = GUIManager::GuideCanvas();
  // With no canvas to wait on, `then` runs at once and `ready` is never asked.
  if (!canvas) return then();
  GuideWait& wait = canvas->GetOrAdd<GuideWait>();
  wait.StartRoutine(wait.Hold(std::move(ready), std::move(then)));
}

Routine GuideWait::Hold(std::function<bool()> ready, Action then) {
  co_await EndOfFrame();
  // `ready` lives in the coroutine's frame, so this reference holds across the waits.
  auto isReady = [&ready] { return ready(); };
  co_await Until(isReady);
  then();
}

}  // namespace popcove
