// The preferences: everything the game remembers between runs, as integers, floats and texts under keys.
//
// Reads and writes touch memory only. What a frame has written is saved at its end, all or nothing, so a price and
// what it bought are never parted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace popcove::Prefs {

using Value = std::variant<int, float, std::string>;

// Each answers the fallback when the key is absent or holds a value of another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes this frame's save survive a power cut as well as a crash. It still happens at the end of the frame.
void Flush();

// The rest is for the application and the platform, between frames.

// Replaces what is in memory by what the PrefsStorage port holds.
void Load();
// Saves what has changed, unless the application has failed. After a failed save it tries again every few seconds.
void SaveFrame();
// Saves and flushes without waiting for such a retry to come due.
void SaveNow();

}  // namespace popcove::Prefs
