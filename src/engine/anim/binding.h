#pragma once

#include "engine/anim/clip.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace popcove {

// One channel of one object, with the value it had before any clip touched it.
class Binding {
 public:
  Binding(Object& target, Channel channel);

  bool Is(const Object& target, Channel channel) const { return target_ == &target && channel_ == channel; }
  void Show(const Track& track, float time) const;
  void Rest() const;

 private:
  float Read() const;
  void Write(float value) const;
  void Write(const Sprite& picture) const;

  Ref<Object> target_;
  Channel channel_;
  float rest_;
  Sprite restPicture_;
};

}  // namespace popcove
