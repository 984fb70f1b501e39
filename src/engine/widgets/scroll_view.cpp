/*
 * Maps the scroller's offset onto the content's anchored position and works out its limits.
 */
#include "engine/widgets/scroll_view.h"

namespace popcove {

void ScrollView::Offset(Vec2 offset) {
  if (content) content->AnchoredPosition(offset);
}

Rect ScrollView::OffsetLimits() const {
  if (!content) return {};
  Rect viewport = Self().LocalRect();
  Vec2 excess = content->Size() * content->LocalScale() - viewport.Size();
  excess = {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};

  // Content 300 high in a viewport of 100, with pivot and anchors at the top, may move from 0 to
  // 200.
  Vec2 pivot = content->Pivot();
  Vec2 anchor = viewport.At(content->Anchors().At(pivot));
  Vec2 max = viewport.At(pivot) - anchor + excess * pivot;
  return {max - excess, max};
}

}  // namespace popcove
