#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace popcove {

// Lays items of any size out in centred rows that wrap at its object's width, and makes the object as tall as they are.
// An item's pivot should be its upper left corner.
class GridLayoutCenter final : public Component {
 public:
  // Puts the item under the child "Content", if there is one. All added in one frame are laid out together in the next.
  void AddItem(Object& item);
  void Clear();

  Vec2 spacing;

 private:
  Routine LayOutNextFrame();
  void LayOut();
  void PlaceRow(const std::vector<Object*>& row, Vec2 start) const;

  std::vector<Ref<Object>> items;
  RoutineHandle pending_;
};

}  // namespace popcove
