/*
 * Wraps text in rich-text tags and passes it to the log through Write, which alone checks
 * `enable`, so the log variants build their text even when output is off. The stopwatch is one
 * pair of file-level variables, so overlapping measurements overwrite each other's start.
 */
#include "core/util/debug_print.h"

#include <chrono>

#include "engine/base/log.h"

namespace popcove::MDebug {
namespace {

constexpr int kIndentPerLevel = 2;
constexpr int kTitleRuleLength = 16;

using Stopwatch = std::chrono::steady_clock;
std::optional<Stopwatch::time_point> watchStart;
Stopwatch::duration watchReading;

}  // namespace

std::string Message(std::string_view message, Color color, bool bold, bool italic) {
  std::string text = fmt::format("<color={}>{}</color>", NameOf(color), message);
  if (bold) text = fmt::format("<b>{}</b>", text);
  if (italic) text = fmt::format("<i>{}</i>", text);
  return text;
}

// A negative count would turn into a huge unsigned length, hence the clamp.
std::string Space(int count) { return std::string(std::max(count, 0), ' '); }
std::string Character(int count) { return std::string(std::max(count, 0), '='); }

std::string Title(std::string_view title, int level, Color color) {
  // Level 1 indents by 2 and leaves rules of 14 characters. From level 8 on the rules are empty.
  int indent = kIndentPerLevel * level;
  return Message(fmt::format("{0}{1}{2}{1}", Space(indent), Character(kTitleRuleLength - indent), title), color);
}

void Write(std::string_view line) {
  if (enable) popcove::Log::Info("{}", line);
}

void Log(std::string_view message, Color color) { Write(Message(message, color)); }
void LogBold(std::string_view message, Color color) { Write(Message(message, color, true, false)); }
void LogItalic(std::string_view message, Color color) { Write(Message(message, color, false, true)); }
void LogBoldItalic(std::string_view message, Color color) { Write(Message(message, color, true, true)); }
void LogTitle(std::string_view title, int level, Color color) { LogBold(Title(title, level, color), Color::black); }

void WatchRStart() { watchStart = Stopwatch::now(); }

std::int64_t WatchEnd() {
  // Taking the start out stops the watch. A second call without a new start repeats the last
  // reading, which is 0 if there was none.
  if (auto start = std::exchange(watchStart, std::nullopt)) watchReading = Stopwatch::now() - *start;
  return std::chrono::duration_cast<std::chrono::milliseconds>(watchReading).count();
}

}  // namespace popcove::MDebug
