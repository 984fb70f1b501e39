#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace popcove {

// One volume for all the sources routed through it, exposed as a named parameter in decibels.
class AudioMixer final : public Component {
 public:
  static constexpr float kSilentDecibels = -80;

  explicit AudioMixer(std::string volumeParameter) : parameter_(std::move(volumeParameter)) {}

  // False, or none, for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

  float Gain() const;

  Event<> onChange;

 private:
  std::string parameter_;
  float decibels_ = 0;
};

}  // namespace popcove
