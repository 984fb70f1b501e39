/*
 * Turns an event into one line of JSON and appends it to the file of its service, making room
 * first where needed.
 */
#include "platform/analytics/analytics_files.h"

#include <fstream>

#include "engine/base/record.h"
#include "engine/ports/clock.h"

namespace popcove::platform {

namespace fs = std::filesystem;

void AnalyticsFiles::operator()(const AnalyticsEvent& event) const {
  Json entry = Json::Map{{"time", ToJson(DateTime::Now())},
                         {"user", event.userId},
                         {"name", event.name},
                         {"properties", event.properties}};
  std::string line = entry.Dump() + '\n';

  fs::path file = folder / (event.service + ".jsonl");
  std::error_code error;
  std::uintmax_t size = fs::file_size(file, error);
  // A size that cannot be read is taken for a missing file. Creating the folder clears the error,
  // even if the folder exists already, so the write goes ahead.
  if (error) {
    fs::create_directories(folder, error);
  } else if (size + line.size() > largestFile) {
    fs::rename(file, folder / (event.service + ".old.jsonl"), error);
  }
  if (!error) std::ofstream(file, std::ios::app) << line;
}

}  // namespace popcove::platform
