/*
 * Puts a backdrop behind its parent's other children and later fades it out; creation can return
 * null.
 */
#include "ui/popup/pop_mask.h"

#include "ui/popup/gui_manager.h"
#include "ui/tween/fade_actions.h"

namespace popcove {

PopMask* PopMask::create(Object& parent) {
  auto* mask = Instantiate<PopMask>(GUIManager::Load("PopMask"), &parent);
  if (mask) mask->Self().MoveToFirst();
  return mask;
}

void PopMask::close(float time) {
  if (actFade) actFade->fade(time, 0);
}

}  // namespace popcove
