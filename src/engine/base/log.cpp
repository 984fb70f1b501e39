/*
 * Keeps errors and prints lines to standard error, with the switches and lists in one shared
 * state. Write stores an error before it looks at the output switch, so a silenced log still
 * collects. Fatal goes straight to Print, past both switch and store, then aborts.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/base/immortal.h"

namespace popcove::Log {
namespace {

constexpr std::size_t kErrorsKept = 500;

struct State {
  bool enabled = true;
  bool forced = false;
  std::vector<std::string> errors;
  std::set<std::string> missing;
};

State& Get() { return Immortal<State>(); }

void Print(std::string_view prefix, std::string_view line) {
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace

void Write(Severity severity, std::string_view line) {
  // Errors past the cap are still printed but not kept, until TakeErrors empties the list.
  if (severity == Severity::Error && Get().errors.size() < kErrorsKept) Get().errors.emplace_back(line);
  if (!Enabled()) return;
  Print(severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "", line);
}

bool Enabled() { return Get().enabled || Get().forced; }
void Enabled(bool enabled) { Get().enabled = enabled; }
void Force() { Get().forced = true; }

void MissingResource(std::string_view kind, std::string_view path) {
  // The set outlives TakeErrors, so a kind and path already reported stay silent afterwards.
  auto [line, isNew] = Get().missing.insert(fmt::format("missing {}: {}", kind, path));
  if (isNew) Write(Severity::Error, *line);
}

const std::vector<std::string>& Errors() { return Get().errors; }
std::vector<std::string> TakeErrors() { return std::exchange(Get().errors, {}); }

void Fatal(std::string_view reason) {
  Print("fatal: ", reason);
  std::abort();
}

}  // namespace popcove::Log
