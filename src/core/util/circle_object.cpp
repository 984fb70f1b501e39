/*
 * Spawns copies of `cell` at even angles on a circle, either when the component starts or when a
 * caller runs Create. Every run appends to `objs` and leaves the earlier copies in place.
 */
#include "core/util/circle_object.h"

#include "engine/base/log.h"

namespace popcove {

void CircleObject::Start() {
  if (isStartCreate) Create(false);
}

void CircleObject::Create(bool sort) {
  Log::Info(" Create  sort :{}{}", sort ? "True" : "False", Self().Name());
  if (_angle <= 0) return;
  // Counted in whole steps: summing angles would let rounding add or lose a copy.
  for (int index = 0; index < _objCount - 1; ++index) {
    // With `_objCount` 5 the steps are 1, 2, 3, 4 unsorted and 5, 4, 3, 2 sorted.
    int step = sort ? _objCount - index : index + 1;
    float degrees = _fixAngle + _angle * static_cast<float>(step) / static_cast<float>(_objCount);
    Vec2 position = Vec2{_radius, 0}.Rotated(degrees);
    Log::Info("objPosition :({:.2f}, {:.2f})", position.x, position.y);
    Object* copy = Instantiate(cell, &Self());
    if (!copy) return;
    copy->Name(std::to_string(index));
    copy->LocalPosition(position);
    copy->LocalRotation(degrees - 90);
    copy->Active(true);
    objs.push_back(copy);
  }
}

}  // namespace popcove
