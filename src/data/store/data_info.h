#pragma once

#include <optional>
#include <string>

#include "engine/base/record.h"

namespace popcove {

// The envelope of the sync protocol: a batch of one record's changes, or the server's reply.
struct DataInfo {
  static constexpr int kSuccess = 1;

  int code = 0;
  std::optional<std::string> msg;
  // In a batch: the latest value under each changed key, such as "name" or "items.Gold".
  Json::Map data;
  JSON_FIELDS(code, msg, data)
};

}  // namespace popcove
