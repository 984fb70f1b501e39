#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/types/item_color.h"
#include "engine/base/event.h"
#include "gameplay/level/goal.h"

namespace popcove {

struct LevelCfgData;
struct LevelFile;

// The loaded level. A load overwrites only what its file sets, so shipped files list every header and every cell.
class LevelData {
 public:
  static constexpr int kMapCells = 770;
  static constexpr int powerNum = 5;
  using Map = std::array<int, kMapCells>;

  // A failed load is logged with its file and line, and leaves the goal None.
  // Loads the player's open level, then reports its rows and columns.
  static bool LoadLevel(const Callback<int, int>& reportSize = nullptr);
  static bool LoadDataFromLocal(int currentLevel);
  static bool ProcessGameDataFromString(std::string_view mapText, std::string& error);
  // Looks the level up in the level table and answers the number of its file.
  static int GetActualLevel(int levelId);
  // Loads nothing but the level's goal.
  static TargetType GetTargetOnLevel(int levelNumber);

  // The moves left, never below 0.
  static int LimitAmount() { return limitAmount; }
  static void LimitAmount(int value);
  static inline Event<int> LimitAmountChange;

  // The goal. Without one, the counters are 0 and stay so.
  static void SetTarget(TargetType targetType) { targetManager.emplace(targetType); }
  static TargetType GetTarget() { return targetManager ? targetManager->GetTarget() : TargetType::None; }
  static bool IsTargetCubs() { return GetTarget() == TargetType::RescuePets; }
  static int GetTargetCount() { return targetManager ? targetManager->GetTargetCount() : 0; }
  static int GetTotalTargetCount() { return targetManager ? targetManager->GetTotalTargetCount() : 0; }
  static bool CheckTargetComplete() { return targetManager && targetManager->CheckTargetComplete(); }
  static void SetTargetCount(int value);
  static void AddTargetCount(int inc);
  static void SetTotalTargetCount(int inc);
  static void AddTotalTargetCount(int inc);

  static inline Map map{};
  static inline int maxCols = 0;
  static inline int maxRows = 0;
  // The level's colours, in the order the file first shows them.
  static inline std::vector<ItemColor> colorsDict;
  static inline int colors = 0;
  static inline int star1 = 0;
  static inline int star2 = 0;
  static inline int star3 = 0;
  static inline std::array<int, powerNum> powerups{};
  // Palette indices still to be dealt before any others.
  static inline std::vector<int> shotOrder;
  // The level's row of the level table, if it has one.
  static inline const LevelCfgData* levelCfgData = nullptr;
  // The mode's name in analytics.
  static inline std::string ModeType;

 private:
  static void ApplyHeaders(const LevelFile& file);
  static void ApplyGrid(const LevelFile& file);
  static void DrawColors();

  static inline int limitAmount = 40;
  static inline std::optional<TargetManager> targetManager;
};

}  // namespace popcove
