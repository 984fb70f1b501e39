/*
 * Passes single keyed values through to the engine's preferences, and each setter flushes right
 * after its write so that the value does not wait for a later save.
 */
#include "data/records/storage_mgr.h"

#include "engine/save/prefs.h"

namespace popcove {

int StorageMgr::GetInt(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }

float StorageMgr::GetFloat(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }

// Flags share the integer store, so the fallback travels as 1 or 0 and a stored 2 reads as false.
bool StorageMgr::GetBool(const std::string& key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

std::string StorageMgr::GetString(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}

void StorageMgr::SetInt(const std::string& key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Flush();
}

void StorageMgr::SetFloat(const std::string& key, float value) {
  Prefs::SetFloat(key, value);
  Prefs::Flush();
}

void StorageMgr::SetString(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
  Prefs::Flush();
}

bool StorageMgr::IsHave(const std::string& key) { return Prefs::HasKey(key); }

}  // namespace popcove
