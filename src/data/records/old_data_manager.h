#pragma once

#include <string>

namespace popcove {

// How far the player has come through the guides. A position is JSON text that only the guides understand.
class OldDataManager {
 public:
  static std::string GetUserProcessData();
  static void SetUserProcessData(const std::string& position);

  static std::string GetUserAncientProcessData();
  static void SetUserAncientProcessData(const std::string& position);

  static bool GetFirstEnterAncient();
  static void SetFirstEnterAncient(bool entered);

  static bool HasShowedStoryGuide();
  static void SetShowedStoryGuide(bool shown);
};

}  // namespace popcove
