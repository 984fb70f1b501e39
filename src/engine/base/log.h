// The log. Errors are remembered even while output is off, so that tests and playtest can ask for them.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace popcove::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view line);

// Whether lines reach standard error. Forcing keeps them coming whatever the game asks for.
bool Enabled();
void Enabled(bool enabled);
void Force();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled()) Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled()) Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

// An error, reported once for each path.
void MissingResource(std::string_view kind, std::string_view path);

// The first few hundred errors of the run.
const std::vector<std::string>& Errors();
std::vector<std::string> TakeErrors();

// For broken invariants of the program itself, never for bad data.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace popcove::Log
