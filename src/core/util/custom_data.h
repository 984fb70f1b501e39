// One value of any type attached to an object, such as the slot number of a toggle. It ends with the object.
#pragma once

#include <any>
#include <optional>

#include "engine/scene/object.h"

namespace popcove::ObjectCustomDataExtend {

struct Attachment final : Component {
  std::any value;
};

inline void SetCustomData(Object& object, std::any data) { object.GetOrAdd<Attachment>().value = std::move(data); }

// None when nothing is attached, or something of another type.
template <class T>
std::optional<T> GetCustomData(const Object& object) {
  const Attachment* attachment = object.Get<Attachment>();
  const T* value = attachment ? std::any_cast<T>(&attachment->value) : nullptr;
  return value ? std::optional<T>(*value) : std::nullopt;
}

inline void ClearCustomData(Object& object) {
  if (Attachment* attachment = object.Get<Attachment>()) attachment->value.reset();
}

}  // namespace popcove::ObjectCustomDataExtend
