#include "engine/widgets/progress_bar.h"

namespace popcove {

void ProgressBar::Value(float value) {
  // Written so that 0 out of 0 shows as empty.
  value_ = value > 0 ? Clamp01(value) : 0;
  if (!fill_) return;
  Vec2 room = fill_->Parent()->Size();
  float least = room.x > room.y ? room.y / room.x : 0;
  fill_->Anchors({{0, 0}, {std::max(value_, least), 1}});
  fill_->Active(value_ > 0);
}

}  // namespace popcove
