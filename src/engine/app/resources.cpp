/*
 * Looks a text resource up through the file port, trying .json before .txt and returning the first
 * one found.
 */
#include "engine/app/resources.h"

#include "engine/ports/port.h"
#include "engine/ports/resource_files.h"

namespace popcove::Resources {

std::optional<std::string> Text(std::string_view path) {
  for (const char* extension : {".json", ".txt"}) {
    if (auto text = Port<ResourceFiles>().Read(std::string(path) + extension)) return text;
  }
  return std::nullopt;
}

}  // namespace popcove::Resources
