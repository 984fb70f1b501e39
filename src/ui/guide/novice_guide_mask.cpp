#include "ui/guide/novice_guide_mask.h"

namespace popcove {

void NoviceGuideMask::OnCreate() { _cacheTrans = &Self(); }

void NoviceGuideMask::SetTarget(Object* target) {
  _HollowingOutTarget = target;
  _canRefresh = true;
  RefreshView();
}

// The node may slide or grow, so the hole is measured again in every frame.
void NoviceGuideMask::Update() {
  _canRefresh = true;
  RefreshView();
}

void NoviceGuideMask::RefreshView() {
  if (!_canRefresh) return;
  _canRefresh = false;
  PassThrough(_RaycastTarget.Get());

  Vec2 min;
  Vec2 max;
  if (_HollowingOutTarget) {
    const Rect bounds = RectOf(*_HollowingOutTarget);
    min = bounds.min;
    max = bounds.max;
  }
  if (min == _targetMin && max == _targetMax) return;
  _targetMin = min;
  _targetMax = max;
  if (min == Vec2{} && max == Vec2{}) {
    CloseHole();
  } else {
    SquareHole({min, max});
  }
}

}  // namespace popcove
