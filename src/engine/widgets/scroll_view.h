#pragma once

#include "engine/base/event.h"
#include "engine/widgets/scroller.h"

namespace popcove {

// Scrolls one child that is larger than the viewport. Code may also move that child directly.
class ScrollView : public Scroller {
 public:
  // While it is smaller than the viewport, its pivot says where it rests: (0.5, 1) is the top.
  Ref<Object> content;
  // Raised with the normalised position.
  Event<Vec2> onValueChanged;

  // From (0, 0) with the content's lower left corner in view to (1, 1) with its upper right.
  Vec2 NormalizedPosition() const { return OffsetFraction(); }
  void NormalizedPosition(Vec2 position) { OffsetFraction(position); }

 private:
  Vec2 Offset() const override { return content ? content->AnchoredPosition() : Vec2{}; }
  void Offset(Vec2 offset) override;
  Rect OffsetLimits() const override;
  void OnMoved() override { onValueChanged.Raise(NormalizedPosition()); }
};

}  // namespace popcove
