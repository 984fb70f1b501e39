// Colours and times as text, and pictures and JSON in files outside the shipped resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "engine/draw/sprite.h"

namespace popcove::Helper {

// "RRGGBB" or "RRGGBBAA", with or without "#". Black for the empty text, and for a malformed one, which is an error.
Color ColorFromHex(std::string_view hex);
// "mm:ss"; whole hours are dropped.
std::string FormatTimer(int seconds);

// Empty, and an error, when the file cannot be read.
Sprite LoadImage(const std::string& file);
// None when the file is missing, or malformed, which is an error.
std::optional<Json> LoadJson(const std::string& file);
bool WriteJson(const std::string& file, const Json& json);

}  // namespace popcove::Helper
