/*
 * Builds the Target that fits a goal type, and translates the level table's goal numbers into
 * TargetType.
 */
#include "gameplay/level/goal.h"

namespace popcove {
namespace {

std::unique_ptr<Target> MakeTarget(TargetType type) {
  switch (type) {
    case TargetType::Top:
      return std::make_unique<TopTarget>();
    case TargetType::Round:
      return std::make_unique<RoundTarget>();
    case TargetType::RescuePets:
      return std::make_unique<CubTarget>();
    case TargetType::Boss:
      return std::make_unique<BossTarget>();
    // Climb lands here, and so does None, whose manager then never reports its goal complete.
    default:
      return std::make_unique<ClimbTarget>();
  }
}

}  // namespace

TargetType GoalOfTableTarget(int target) {
  // Table number 1 is Rescue and gives RescuePets, which is 2; cast straight to TargetType, 1
  // would be Round.
  switch (static_cast<TableGoal>(target)) {
    case TableGoal::PopAll:
      return TargetType::Top;
    case TableGoal::Rescue:
      return TargetType::RescuePets;
    case TableGoal::Spin:
      return TargetType::Round;
    case TableGoal::Boss:
      return TargetType::Boss;
    case TableGoal::Climb:
      return TargetType::Climb;
  }
  return TargetType::None;
}

TargetManager::TargetManager(TargetType type) : targetType(type), target(MakeTarget(type)) {}

}  // namespace popcove
