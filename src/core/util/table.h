// Reading the tables that ship with the game. It cannot run without them, so one that is missing or malformed ends the
// run with a message that names the file and the place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/record.h"

namespace popcove {

std::optional<Json> ReadTableFile(std::string_view path);
void FailOnTable(std::string_view path, std::string_view reason);

// Reads a path such as "Json/cf_gift" into a list of rows or a single record.
template <class T>
bool LoadTable(std::string_view path, T& table) {
  std::optional<Json> json = ReadTableFile(path);
  if (!json) return false;
  std::string error;
  if (FromJson(*json, table, &error)) return true;
  FailOnTable(path, error);
  return false;
}

}  // namespace popcove
