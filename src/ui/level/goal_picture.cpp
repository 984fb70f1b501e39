/*
 * Picks a sprite name by goal and chapter: the fish chapter changes only Round and RescuePets, and
 * a goal without a case, None included, gets "goal/top".
 */
#include "ui/level/goal_picture.h"

#include "gameplay/level/open_level.h"

namespace popcove {

std::string GoalPicture(TargetType goal) {
  bool hasFish = InitScript::CurrentChapter() == InitScript::kFishChapter;
  switch (goal) {
    case TargetType::Round:
      return hasFish ? "goal/round_fish" : "goal/round";
    case TargetType::RescuePets:
      return hasFish ? "goal/fish" : "goal/pets";
    case TargetType::Boss:
      return "goal/boss";
    case TargetType::Climb:
      return "goal/climb";
    default:
      return "goal/top";
  }
}

}  // namespace popcove
