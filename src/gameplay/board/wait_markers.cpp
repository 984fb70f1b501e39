/*
 * Counts the effects still at work, through components that add themselves on creation and take
 * themselves off on destruction.
 */
#include "gameplay/board/wait_markers.h"

#include "engine/scene/object.h"
#include "gameplay/grid/square.h"

namespace popcove {

void WaitForAnimControl::OnCreate() { Square::AddCountWaitForAnim(1); }
void WaitForAnimControl::OnDestroy() { Square::AddCountWaitForAnim(-1); }

// Marking a bubble twice still counts once.
void WaitForDestroyComponent::Mark(Object& bubble) { bubble.GetOrAdd<WaitForDestroyComponent>(); }

void WaitForDestroyComponent::Unmark(Object& bubble) {
  if (auto* marker = bubble.Get<WaitForDestroyComponent>()) marker->Remove();
}

Routine WaitWhileDestroy() {
  co_await Until([] { return !WaitForDestroyComponent::AnyExists(); });
}

Routine BeginLeafAnimation::UntilFinished() {
  // Tested before finished is read, so the wait also ends when the leaf is destroyed.
  Ref<BeginLeafAnimation> leaf = this;
  while (leaf && !finished) co_await FixedStep();
}

Routine BeginLeafAnimation::CallWhenFinished(Action callback) {
  co_await UntilFinished();
  callback();
}

}  // namespace popcove
