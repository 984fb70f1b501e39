#pragma once

#include "engine/draw/hole_mask.h"

namespace popcove {

// A dim sheet with a rectangular hole around one node, which follows the node as it moves. Taps inside the pass-through
// node reach what lies beneath; all others are stopped.
class NoviceGuideMask final : public HoleMask {
 public:
  using HoleMask::HoleMask;

  // Without a target the sheet has no hole.
  Ref<Object> _HollowingOutTarget;
  // Without one the sheet takes every tap, in its hole too.
  Ref<Object> _RaycastTarget;

  void SetTarget(Object* target);

  // The hole in the mask's own space; both zero: none.
  Vec2 _targetMin;
  Vec2 _targetMax;
  bool _canRefresh = true;
  Ref<Object> _cacheTrans;

 private:
  void OnCreate() override;
  void Update() override;
  void RefreshView();
};

}  // namespace popcove
