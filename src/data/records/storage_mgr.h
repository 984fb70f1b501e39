#pragma once

#include <optional>
#include <string>

#include "engine/base/record.h"
#include "engine/save/saved_json.h"

namespace popcove {

// Single saved values that belong to no record. Every setter also flushes the save.
class StorageMgr {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  // Only a stored 1 is true.
  static bool GetBool(const std::string& key, bool fallback = false);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  // None when the text is not the JSON of a T. An entry of a list or map in it that cannot be read is left out, and
  // logged.
  template <class T>
  static std::optional<T> GetObject(const std::string& key, const std::string& fallbackJson) {
    return ParseSavedJson<T>(key, GetString(key, fallbackJson));
  }

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
  static void SetString(const std::string& key, const std::string& value);
  template <class T>
  static void SetObject(const std::string& key, const T& value) {
    SetString(key, DumpJson(value));
  }

  static bool IsHave(const std::string& key);
};

}  // namespace popcove
