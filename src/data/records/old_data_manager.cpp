/*
 * Stores guide progress as two positions in JSON text and two flags, each under its own key. The
 * methods keep no state and pass the text on unparsed, so its form is a matter for their callers.
 */
#include "data/records/old_data_manager.h"

#include "data/records/storage_mgr.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

// Saved progress is found by these exact strings; changing one would cut existing players off from
// what they have stored.
constexpr const char* kGuideKey = "user_process_data";
constexpr const char* kRelicGuideKey = "user_ancient_process_new_data";
constexpr const char* kRelicsEnteredKey = "user_first_enter_ancient";
constexpr const char* kStoryShownKey = "show_story_guide";
// The default for both position reads: process 1, detail 0.
constexpr const char* kStartPosition = R"({"processId":1, "processDetailId":0})";

}  // namespace

std::string OldDataManager::GetUserProcessData() { return StorageMgr::GetString(kGuideKey, kStartPosition); }

void OldDataManager::SetUserProcessData(const std::string& position) { Prefs::SetString(kGuideKey, position); }

std::string OldDataManager::GetUserAncientProcessData() {
  return StorageMgr::GetString(kRelicGuideKey, kStartPosition);
}

void OldDataManager::SetUserAncientProcessData(const std::string& position) {
  StorageMgr::SetString(kRelicGuideKey, position);
}

bool OldDataManager::GetFirstEnterAncient() { return StorageMgr::GetBool(kRelicsEnteredKey); }

void OldDataManager::SetFirstEnterAncient(bool entered) { StorageMgr::SetBool(kRelicsEnteredKey, entered); }

bool OldDataManager::HasShowedStoryGuide() { return StorageMgr::GetBool(kStoryShownKey); }

void OldDataManager::SetShowedStoryGuide(bool shown) { StorageMgr::SetBool(kStoryShownKey, shown); }

}  // namespace popcove
