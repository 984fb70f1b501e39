/*
 * Plugs one set of services into the engine's ports on construction, then opens the save folder as
 * a separate step that can fail. Preferences and settings are read only in that second step, once
 * the folder is claimed.
 */
#include "platform/services/local_services.h"

#include "engine/app/app.h"
#include "platform/files/settings_file.h"

namespace popcove::platform {

LocalServices::LocalServices(LocalAnalytics::Sink analyticsSink, LocalReminders::Display reminderDisplay)
    : reminders(std::move(reminderDisplay)), analytics(std::move(analyticsSink)) {
  Plug<Device>(&device);
  Plug<Settings>(&settings);
  Plug<Http>(&http);
  Plug<Reminders>(&reminders);
  Plug<ProductAnalytics>(&analytics);
  Plug<Attribution>(&analytics);
  Plug<AppAnalytics>(&analytics);
  Plug<Ads>(&ads);
  Plug<Store>(&store);
}

LocalServices::~LocalServices() {
  if (storage_) Plug<PrefsStorage>(nullptr);
}

const DataFolder* LocalServices::OpenDataFolder(const std::filesystem::path& path, DiskSync sync) {
  std::optional<DataFolder> claimed = DataFolder::Claim(path);
  if (!claimed) return nullptr;
  folder_.emplace(std::move(*claimed));
  // The storage is built inside its member and plugged before Prefs::Load, so that the preferences
  // have somewhere to load from.
  Plug<PrefsStorage>(&storage_.emplace(path, sync));
  Prefs::Load();
  settings = ReadSettings(*folder_);
  return App::Failure() ? nullptr : &*folder_;
}

}  // namespace popcove::platform
