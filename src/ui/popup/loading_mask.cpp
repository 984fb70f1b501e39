/*
 * Fades a full-screen image in and out around two callbacks. The callbacks wait in static slots,
 * and each leaves its slot before it is called, so it runs once even when a new call cuts the fade
 * short.
 */
#include "ui/popup/loading_mask.h"

#include "engine/scene/object.h"
#include "ui/tween/fade_actions.h"

namespace popcove {

bool LoadingMask::initCheck() {
  if (actFade) return true;
  // What was due went with its scene.
  dueAtHalf = dueAtEnd = nullptr;
  Object* canvas = Object::Find("CanvasLoading");
  Object* image = canvas ? canvas->FindChild("LoadingMask") : nullptr;
  actFade = image ? image->Get<ActionFade>() : nullptr;
  return static_cast<bool>(actFade);
}

void LoadingMask::RunDueActions() {
  std::exchange(dueAtHalf, nullptr)();
  std::exchange(dueAtEnd, nullptr)();
}

void LoadingMask::showAndHide(float halfTime, Action halfAction, Action endAction) {
  bool hasMask = initCheck();
  RunDueActions();
  dueAtHalf = std::move(halfAction);
  dueAtEnd = std::move(endAction);
  // Without a mask both actions still run, one after the other, so the swap happens without a
  // curtain.
  if (!hasMask) return RunDueActions();

  auto finish = [] {
    actFade->Active(false);
    RunDueActions();
  };
  auto uncover = [halfTime, finish] {
    actFade->fade(halfTime, 0, finish, false);
    std::exchange(dueAtHalf, nullptr)();
  };
  actFade->Active(true);
  actFade->fade(halfTime, 1, Unowned(uncover), false);
}

}  // namespace popcove
