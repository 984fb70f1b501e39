/*
 * Builds the text of a fault while a failed read unwinds, and reads the plain kinds of value. The
 * innermost reader calls Expected, then the enclosing ones add their places in front.
 */
#include "engine/base/record.h"

#include <fmt/core.h>

namespace popcove {

bool JsonFault::Expected(std::string_view what) {
  expected_ = what;
  return false;
}

bool JsonFault::InMember(std::string_view key) {
  // Prepended because places arrive from the inside out: InMember("price") and then InItem(3) make
  // [3].price.
  place_ = fmt::format(".{}{}", key, place_);
  return false;
}

bool JsonFault::InItem(std::size_t index) {
  place_ = fmt::format("[{}]{}", index, place_);
  return false;
}

void JsonFault::Drop() {
  std::string place;
  // The entry must still be on path_, so Drop comes before Leave: .l3 there and .starCount in
  // place_ join to l3.starCount.
  for (const std::string& part : path_) place += part;
  place += place_;
  if (place.starts_with('.')) place.erase(0, 1);
  dropped_.push_back(fmt::format("left out {}: expected {}", place, expected_));
  place_.clear();
  expected_.clear();
}

std::string JsonFault::Message() const {
  return fmt::format("{}{}expected {}", place_, place_.empty() ? "" : ": ", expected_);
}

bool JsonCodec<Json>::Read(const Json& json, Json& value, JsonFault&) {
  value = json;
  return true;
}

bool JsonCodec<bool>::Read(const Json& json, bool& value, JsonFault& fault) {
  if (!json.IsBool()) return fault.Expected("true or false");
  value = json.AsBool();
  return true;
}

bool JsonCodec<std::string>::Read(const Json& json, std::string& value, JsonFault& fault) {
  if (!json.IsText()) return fault.Expected("a text");
  value = json.AsText();
  return true;
}

}  // namespace popcove
