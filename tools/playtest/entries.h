// How playtest is extended. Define an entry in any file below tools/playtest, and it is there:
//
//   Answer Ring(Driver& driver, Arguments arguments) { ... return Answer::With("rings", 3); }
//   const CommandEntry kRing("ring TIMES", Ring);
//   const FieldEntry kMoves("moves", [](Driver&) -> std::optional<Json> { ... });
#pragma once

#include <optional>
#include <string>

#include "engine/base/catalog.h"
#include "engine/base/json.h"
#include "playtest/arguments.h"

namespace popcove::playtest {

class Driver;

// Return {} for plain success.
struct Answer {
  static Answer With(std::string key, Json value) { return {{{std::move(key), std::move(value)}}}; }
  template <class... Args>
  static Answer Failure(fmt::format_string<Args...> format, Args&&... args) {
    return {.error = fmt::format(format, std::forward<Args>(args)...)};
  }
  // The driver fills in the command's usage.
  static Answer BadArguments() { return {.error = "", .isMisuse = true}; }

  bool Ok() const { return !error; }
  // As it is printed: "ok", then the error or the values.
  Json ToJson() const;

  Json::Map values;
  std::optional<std::string> error;
  bool isMisuse = false;  // the line itself was wrong, whatever the game's state
};

struct CommandEntry {
  using Run = Answer (*)(Driver&, Arguments);
  enum class Needs { RunningGame, Nothing };

  // The first word of the usage is the command's name.
  CommandEntry(std::string usage, Run run, Needs needs = Needs::RunningGame);

  std::string usage;
  Run run;
  Needs needs;
};

// Something that `expect` and `until` can look at. It answers none where it does not apply, such as outside a level.
struct FieldEntry {
  using Read = std::optional<Json> (*)(Driver&);
  enum class Shown { InState, OnRequest };

  FieldEntry(std::string name, Read read, Shown shown = Shown::InState);

  Read read;
  Shown shown;
};

// Something that must hold between any two frames. It answers what is wrong, or none. One that is about what the
// game reports may also watch each analytics event of the product service, as playtest takes it from the game and
// before any command does.
struct InvariantEntry {
  using Check = std::optional<std::string> (*)(Driver&);
  using Watch = void (*)(const std::string& event, const Json::Map& properties);

  InvariantEntry(std::string name, Check check, Watch watch = nullptr);

  Check check;
  Watch watch;
};

// What `launch` does for a scene that cannot simply be loaded. It must ask for the scene itself, and may run frames.
struct LaunchEntry {
  using Launch = void (*)(Driver&);

  LaunchEntry(std::string scene, Launch launch);

  Launch launch;
};

}  // namespace popcove::playtest
