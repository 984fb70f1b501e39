#pragma once

#include <utility>

#include "engine/base/ordered_map.h"
#include "engine/scene/object.h"

namespace popcove {

// Ties callbacks to scene objects: a callback is not to be called once its object has been destroyed.
template <class Call>
class ConditionObjects {
 public:
  // Without an object, an earlier tie stays.
  void Bind(const Call& call, Object* condition) {
    if (condition) objects_[call] = condition;
  }
  void Unbind(const Call& call) { objects_.Remove(call); }
  bool IsGone(const Call& call) const { return objects_.Get(call).IsGone(); }

 private:
  OrderedMap<Call, Ref<Object>> objects_;
};

}  // namespace popcove
