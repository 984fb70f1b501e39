// Coloured lines and titled dumps for a developer to drop in while hunting a fault. Silent until `enable` is set.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

namespace popcove::MDebug {

enum class Color { green, black, blue, cyan, white, yellow, red };
ENUM_NAMES(Color, green, black, blue, cyan, white, yellow, red)

inline bool enable = false;

// The builders work whether or not output is on.
std::string Message(std::string_view message, Color color, bool bold = false, bool italic = false);
std::string Space(int count);
std::string Character(int count);
std::string Title(std::string_view title, int level = 0, Color color = Color::green);

void Write(std::string_view line);
void Log(std::string_view message, Color color = Color::green);
void LogBold(std::string_view message, Color color = Color::green);
void LogItalic(std::string_view message, Color color = Color::green);
void LogBoldItalic(std::string_view message, Color color = Color::green);
void LogTitle(std::string_view title, int level = 0, Color color = Color::green);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
  Write(fmt::format(format, std::forward<Args>(args)...));
}

// A text as it is, anything else as JSON.
template <class T>
std::string ItemText(const T& item) {
  Json json = ToJson(item);
  return json.IsText() ? json.AsText() : json.Dump();
}

template <class T>
void WriteTitled(const std::string& title, const std::string& body) {
  Write(Title(title.empty() ? ClassName<T>() + " List" : title) + "\n" + body + Title("End"));
}

// For a record with JSON_FIELDS.
template <class T>
void LogObject(const T& record, Color color = Color::green) {
  std::string dump = Message(ClassName<T>(), color, true) + "\n";
  record.VisitFields([&dump](std::string_view name, const auto& field) {
    dump += Space(4) + Message(std::string(name) + " : ", Color::green, true) + ItemText(field) + "\n";
  });
  Write(dump);
}

template <class T>
void LogList(const std::vector<T>& list, const std::string& title = {}) {
  std::string body;
  for (std::size_t i = 0; i < list.size(); ++i) body += fmt::format("{}==>{}\n", i, ItemText(list[i]));
  if (!list.empty()) WriteTitled<T>(title, body);
}

template <class Array>
void LogArray(const Array& array) {
  LogList(std::vector(std::begin(array), std::end(array)));
}

template <class T>
void LogLine(const std::vector<T>& list, const std::string& title = {}) {
  std::string body;
  for (const T& item : list) body += ItemText(item) + ",";
  WriteTitled<T>(title, body + "\n");
}

template <class T>
void LogList2(const std::vector<std::vector<T>>& lists) {
  std::string body;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (std::size_t j = 0; j < lists[i].size(); ++j) body += fmt::format("{},{}==>{}\n", i, j, DumpJson(lists[i][j]));
  }
  WriteTitled<T>({}, body);
}

// One shared stopwatch, on the machine's real time.
void WatchRStart();
// Stops it and answers the whole milliseconds.
std::int64_t WatchEnd();

}  // namespace popcove::MDebug
