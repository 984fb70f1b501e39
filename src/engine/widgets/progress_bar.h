#pragma once

#include "engine/scene/object.h"

namespace popcove {

// Shows a fraction as the width of a fill, which so keeps both of its round ends.
class ProgressBar final : public Component {
 public:
  // The fill's parent is the room it has. However small a value above 0, the fill is no narrower than it is tall.
  explicit ProgressBar(Object& fill) : fill_(fill) {}

  // From 0 to 1.
  float Value() const { return value_; }
  void Value(float value);

 private:
  Ref<Object> fill_;
  float value_ = 1;
};

}  // namespace popcove
