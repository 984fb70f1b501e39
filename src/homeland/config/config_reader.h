// How the homeland and the slot machine read a table, each through its own bridge to the resources.
#pragma once

#include <optional>
#include <string>

#include "core/util/tagged_log.h"
#include "engine/base/record.h"

namespace popcove {

// The table "Json/<cfgName>". None, and an error, when it is missing or malformed, or there is no bridge.
template <class T, class Bridge>
std::optional<T> ReadConfig(const Bridge* bridge, const std::string& cfgName) {
  const std::string path = "Json/" + cfgName;
  const std::optional<std::string> text = bridge ? bridge->LoadText(path) : std::nullopt;
  if (!text) {
    GGLog::ins().LogError("no this cfg in path:" + path);
    return std::nullopt;
  }
  std::string error;
  std::optional<T> table = ParseJson<T>(*text, &error);
  if (!table) GGLog::ins().LogError(fmt::format("Cannot read {}.json: {}", path, error));
  return table;
}

}  // namespace popcove
