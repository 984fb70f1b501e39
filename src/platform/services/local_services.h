#pragma once

#include <optional>

#include "engine/ports/device.h"
#include "engine/ports/settings.h"
#include "platform/analytics/local_analytics.h"
#include "platform/files/data_folder.h"
#include "platform/http/curl_http.h"
#include "platform/reminders/local_reminders.h"
#include "platform/save/sqlite_storage.h"
#include "platform/stand_ins/local_ads.h"
#include "platform/stand_ins/local_store.h"

namespace popcove::platform {

// The services that a desktop run and a headless one have in common, plugged into their ports. They must outlive
// App::Shutdown.
class LocalServices {
 public:
  Device device;
  Settings settings;
  CurlHttp http;
  LocalReminders reminders;
  LocalAnalytics analytics;
  LocalAds ads;
  LocalStore store;

 protected:
  LocalServices(LocalAnalytics::Sink analyticsSink, LocalReminders::Display reminderDisplay);
  ~LocalServices();

  // Loads the preferences and the settings. Null, with the reason in App::Failure, when the game cannot run there.
  const DataFolder* OpenDataFolder(const std::filesystem::path& path, DiskSync sync);

 private:
  std::optional<DataFolder> folder_;
  std::optional<SqliteStorage> storage_;
};

}  // namespace popcove::platform
