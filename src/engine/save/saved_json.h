// Saved values held as JSON text, read entry by entry: an entry of a list or map that cannot be read is left out by
// itself and logged under the value's key, so that one damaged entry does not cost all the others.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/record.h"

namespace popcove {

// None, with `error` set, for a text that is malformed, of the wrong shape as a whole, or just "null".
template <class T>
std::optional<T> ParseSavedJson(std::string_view key, std::string_view text, std::string* error = nullptr) {
  std::optional<Json> json = Json::Parse(text, error);
  if (json && json->IsNull() && error) *error = "expected a value, not null";
  if (!json || json->IsNull()) return std::nullopt;
  T value{};
  std::vector<std::string> dropped;
  if (!SalvageJson(*json, value, dropped, error)) return std::nullopt;
  for (const std::string& entry : dropped) Log::Error("{}: {}", key, entry);
  return value;
}

}  // namespace popcove
