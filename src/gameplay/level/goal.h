// What a level asks of the player: a kind of goal and a pair of counters.
#pragma once

#include <memory>

#include "engine/base/names.h"

namespace popcove {

enum class TargetType { None = -1, Top, Round, RescuePets, Boss, Climb };
ENUM_NAMES(TargetType, None, Top, Round, RescuePets, Boss, Climb)

// The level table numbers goals its own way, the way the analytics name them: 0 "PopAll", 1 "Rescue", 2 "Spin",
// 3 "Boss", and 4 for a climb, which they leave unnamed.
enum class TableGoal { PopAll, Rescue, Spin, Boss, Climb };
// The goal of a table row's `target`; None for a number that names no goal.
TargetType GoalOfTableTarget(int target);

class Target {
 public:
  virtual ~Target() = default;

  virtual void AddTargetCount(int inc) { target_count += inc; }
  virtual bool CheckTargetComplete() const { return target_count >= total_target_count; }

  int target_count = 0;
  int total_target_count = 0;
};

class TopTarget final : public Target {};
class RoundTarget final : public Target {};
class CubTarget final : public Target {};
class BossTarget final : public Target {};

// The total is the row the climber has reached. The climber declares the win itself.
class ClimbTarget final : public Target {
 public:
  bool CheckTargetComplete() const override { return false; }
};

class TargetManager {
 public:
  explicit TargetManager(TargetType type);

  TargetType GetTarget() const { return targetType; }
  int GetTargetCount() const { return target->target_count; }
  void SetTargetCount(int inc) { target->target_count = inc; }
  void AddTargetCount(int inc) { target->AddTargetCount(inc); }
  int GetTotalTargetCount() const { return target->total_target_count; }
  void SetTotalTargetCount(int inc) { target->total_target_count = inc; }
  void AddTotalTargetCount(int inc) { target->total_target_count += inc; }
  bool CheckTargetComplete() const { return target->CheckTargetComplete(); }

 private:
  TargetType targetType;
  std::unique_ptr<Target> target;
};

}  // namespace popcove
