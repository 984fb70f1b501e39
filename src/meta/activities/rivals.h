#pragma once

#include "meta/activities/activity_data.h"

namespace popcove {

// The computer-run rivals of the tournament, and the player's place among them.
class BubbleCollectAIManager {
 public:
  static constexpr int RobotCount = 59;
  static constexpr int StartScore0Count = 30;
  static constexpr int StartScoreMin = 10;
  static constexpr int StartScoreMax = 101;  // exclusive
  static constexpr int kLastPlace = RobotCount + 1;

  static void ResetRobotData(std::optional<Ranking>& rankData);
  // Gives every rival one chance to score.
  static void RefreshRobotData(std::optional<Ranking>& rankData);
  // All different; none when the table has too few.
  static std::optional<std::vector<std::string>> getRandomNames(int count);
  // The rivals and the player, best first, and the player's place from 1. Empty before there are rivals.
  static Ranking getSortRankData(int& rankNow);
};

}  // namespace popcove
