/*
 * Converts colours and times, and reads or writes files by plain path. Both loaders go through
 * ReadFile, but a missing picture is logged while a missing JSON file silently gives none.
 */
#include "core/util/formats.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace popcove::Helper {
namespace {

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

}  // namespace

Color ColorFromHex(std::string_view hex) {
  if (hex.empty()) return kBlack;
  if (hex.starts_with('#')) hex.remove_prefix(1);
  bool hasAlpha = hex.size() == 8;
  // Any length but 8 is cut to six digits, so "1122334" reads as "112233".
  std::string_view digits = hasAlpha ? hex : hex.substr(0, 6);
  std::uint32_t value = 0;
  // Parsing stops at the first character that is not a hex digit, so ending early means a
  // malformed text.
  if (digits.size() < 6 || std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) {
    Log::Error("\"{}\" is not a colour", hex);
    return kBlack;
  }
  return hasAlpha ? Color::Hex(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255.0f) : Color::Hex(value);
}

// 3725 seconds give "02:05".
std::string FormatTimer(int seconds) { return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60); }

Sprite LoadImage(const std::string& file) {
  std::optional<std::string> bytes = ReadFile(file);
  Sprite picture = bytes ? Sprite::FromBytes(std::move(*bytes)) : Sprite();
  if (!picture) Log::Error("cannot read the picture {}", file);
  return picture;
}

std::optional<Json> LoadJson(const std::string& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<Json> json = Json::Parse(*text, &error);
  if (!json) Log::Error("{}: {}", file, error);
  return json;
}

bool WriteJson(const std::string& file, const Json& json) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings a failed write to light before the stream is tested.
  stream << json.Dump() << std::flush;
  if (!stream) Log::Error("cannot write {}", file);
  return stream.good();
}

}  // namespace popcove::Helper
