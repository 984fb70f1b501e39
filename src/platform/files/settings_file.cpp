/*
 * Turns the settings file into a Settings value, falling back to a default one when the file is
 * absent or cannot be parsed, and strips slashes from the end of the web host.
 */
#include "platform/files/settings_file.h"

#include "engine/base/record.h"

namespace popcove::platform {
namespace {

constexpr std::string_view kFileName = "settings.json";

// Adds the JSON fields to Settings from outside; returning a record copies only its Settings part.
struct SettingsRecord : Settings {
  JSON_FIELDS(adsKey, syncAddress, webHost)
};

}  // namespace

Settings ReadSettings(const DataFolder& folder) {
  std::optional<std::string> text = folder.Read(kFileName);
  if (!text) return {};

  std::string error;
  std::optional<SettingsRecord> settings = ParseJson<SettingsRecord>(*text, &error);
  if (!settings) {
    Log::Error("{}: {}", (folder.Path() / kFileName).string(), error);
    return {};
  }
  while (settings->webHost.ends_with('/')) settings->webHost.pop_back();
  return *settings;
}

}  // namespace popcove::platform
