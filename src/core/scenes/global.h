#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/types/game_start_type.h"
#include "core/types/items.h"

namespace popcove {

// Defined in configurer.h, startup_tables.h and notification_cfg.h, which only their readers need to include.
struct Configurer;
struct DialogData;
struct FreeGold;
struct ItemShopData;
struct LevelCfgData;
struct LevelCfgDataBonus;
struct LevelFreeItemData;
struct NotificationCfg;
struct StarChest;
class ProcessMgr;
class TutorialAncientMgr;
class TutorialMgr;
class TurntableMng;

// What the features share for the length of a run. None of it is saved.
class Global {
 public:
  // The start-up tables
  static std::unique_ptr<Configurer> pConfigurer;
  static std::vector<ItemShopData> lsItemshopDatas;
  static std::vector<LevelCfgData> lsLevelCfgDatas;
  static std::vector<LevelCfgDataBonus> lsLevelCfgBonusDatas;
  static std::vector<StarChest> lsStarChestDatas;
  static std::vector<FreeGold> lsFreeGoldDatas;
  static std::vector<LevelFreeItemData> lsLevelFreeItematas;
  static std::vector<DialogData> lsDialogData;
  static std::vector<NotificationCfg> lsNotifications;

  // The guides, for the whole run. The start-up object starts them.
  static std::unique_ptr<ProcessMgr> gProcessMgr;
  static std::unique_ptr<TutorialMgr> gTutorialMgr;
  static std::unique_ptr<TutorialAncientMgr> gTutorialAncientMgr;
  // The lucky wheel's table and the day's spins; the start-up object loads the table.
  static std::unique_ptr<TurntableMng> pTurntable;

  // Counted afresh in each level
  static inline int LevelSteps = 0;  // shots
  static inline int ItemBombNum = 0;
  static inline int ItemRainbowNum = 0;
  static inline int ItemLightingNum = 0;
  static inline int ItemBeamNum = 0;
  static inline int ItemRocket = 0;
  static inline int ItemAddSteps = 0;  // times that moves were added
  static inline int LevelFailTimes = 0;

  static void ResetLevelTrackData();
  static void AddItemAddStepsNum() { ++ItemAddSteps; }
  // A cancelled booster is counted back with -1.
  static void AddItemUseNumByType(MyItemType mItemType, int minus);

  // Counted over the run
  static inline int LevelFailTotalTimes = 0;
  static inline int LevelWinTotalTimes = 0;
  static inline std::vector<int> lsAdReviveLevelIds;

  // Handed from one scene to the next
  static inline GameStartType StartLevelType = GameStartType::Start;
  static inline std::string ItemStartType = "None";
  static inline bool CheckShowRemoveAdDialog = false;
  static inline bool IsOpenAncientByNavigation = true;
  static inline int gBonusLevelShapeId = 0;  // 0 outside a bonus level
  static inline bool gBonusLevelSucc = false;

  static void SetItemStartType(std::string use) { ItemStartType = std::move(use); }

  // The map
  static inline float headMoveTime = 0.8f;
  static inline float headJumpTime = 1.0f;
  static inline int nGameMaxLevel = 0;
  static inline int nGameMaxPage = 0;

  // Texts
  static inline bool CanUseChinese = false;
  static constexpr std::array<const char*, 5> LevelTextDes = {
      "Clear All The Bubbles!", "Release The Parrot!", "Release The Birds!", "Defeat the boss!", "Climb to the top!"};

  // A goal's text in the current chapter; empty for an index that names no goal.
  static std::string GetLevelTextDes(int index);
};

}  // namespace popcove
