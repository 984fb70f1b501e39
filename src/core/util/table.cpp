/*
 * Fetches a table's text from the resources and parses it, sending each failure through
 * FailOnTable to App::Fail.
 */
#include "core/util/table.h"

#include <fmt/core.h>

#include "engine/app/app.h"
#include "engine/app/resources.h"

namespace popcove {

std::optional<Json> ReadTableFile(std::string_view path) {
  std::string error = "the file is missing";
  if (std::optional<std::string> text = Resources::Text(path)) {
    // Reported when the text parses but holds null. Parse gets the same string for its own
    // message.
    error = "expected a table, not null";
    std::optional<Json> json = Json::Parse(*text, &error);
    if (json && !json->IsNull()) return json;
  }
  FailOnTable(path, error);
  return std::nullopt;
}

void FailOnTable(std::string_view path, std::string_view reason) {
  App::Fail(fmt::format("Cannot read {}.json: {}", path, reason));
}

}  // namespace popcove
