#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace popcove {

// Lays copies of a template out on an arc, each with its top pointing outwards.
//
// The arc is cut into `_objCount` steps and there is one copy fewer than that, so a full ring of n copies takes n + 1
// steps over 360 * (n + 1) / n degrees.
class CircleObject : public Component {
 public:
  // Counter-clockwise from the first step, or with `sort` clockwise from the end of the arc.
  void Create(bool sort);

  float _angle = 0;
  float _fixAngle = 0;  // added to every position
  float _radius = 0;
  int _objCount = 0;
  Template cell;
  bool isStartCreate = true;
  std::vector<Ref<Object>> objs;

 private:
  void Start() override;
};

}  // namespace popcove
