#pragma once

#ifdef POPCOVE_DEVELOPER

#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace popcove {

// Short cuts for testing by hand. Players' builds do not contain it.
class GUIAdmin {
 public:
  struct Command {
    std::string label;
    Action run;
  };

  // Those that make sense in the active scene.
  static std::vector<Command> Commands();

  static void SaveLevelStarsCount(int level, int starsCount);
  static std::string GetLevelKey(int number);
  // Made-up stars for the first ten levels.
  static int LoadLevelStarsCount(int level) { return level <= 10 ? level % 3 + 1 : 0; }
};

}  // namespace popcove

#endif
