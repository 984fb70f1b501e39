#pragma once

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "playtest/driver.h"

namespace popcove {

// Drives the whole game with playtest's commands, while the test looks at it and changes it from inside.
// As in a scenario, a logged error that was not expected fails the test.
class PlayTest : public testing::Test {
 protected:
  enum class Guides { Skipped, Shown };

  explicit PlayTest(const playtest::Options& options = {}, Guides guides = Guides::Skipped) : driver(options) {
    if (guides == Guides::Skipped) driver.Run("skip-guides");
  }
  ~PlayTest() override {
    driver.Quit();
    for (const std::string& error : driver.UnexpectedErrors()) ADD_FAILURE() << "logged: " << error;
  }

  // Runs a command a line, and fails the test at the first that fails. Answers the last answer.
  Json Play(std::string_view script) {
    playtest::Answer answer;
    for (std::string_view line : Split(script, '\n')) {
      std::string_view command = playtest::WithoutComment(line);
      if (command.empty()) continue;
      answer = driver.Run(command);
      if (answer.Ok()) continue;
      ADD_FAILURE() << command << ": " << *answer.error;
      break;
    }
    return answer.ToJson();
  }

  playtest::Driver driver;
};

}  // namespace popcove
