/*
 * Holds the tables and managers that features share through Global, and the few functions that
 * work on its counters and goal texts. The tables start empty and are filled by GlobalMaster,
 * which also initialises the managers, so a reader must run after that.
 */
#include "core/scenes/global.h"

#include "core/notifications/notification_cfg.h"
#include "core/scenes/configurer.h"
#include "core/scenes/startup_tables.h"
#include "gameplay/level/goal.h"
#include "gameplay/level/open_level.h"
#include "meta/wheel/turntable_mng.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/tutorial_ancient_mgr.h"
#include "ui/guide/tutorial_mgr.h"

namespace popcove {

// Null until GlobalMaster loads the tables. These members are defined here because the header only
// forward-declares their types, and unique_ptr and vector need the complete type to destroy what
// they hold.
std::unique_ptr<Configurer> Global::pConfigurer;
std::vector<ItemShopData> Global::lsItemshopDatas;
std::vector<LevelCfgData> Global::lsLevelCfgDatas;
std::vector<LevelCfgDataBonus> Global::lsLevelCfgBonusDatas;
std::vector<StarChest> Global::lsStarChestDatas;
std::vector<FreeGold> Global::lsFreeGoldDatas;
std::vector<LevelFreeItemData> Global::lsLevelFreeItematas;
std::vector<DialogData> Global::lsDialogData;
std::vector<NotificationCfg> Global::lsNotifications;
// Created before any scene runs, so a scene can reach the managers without a null check.
std::unique_ptr<ProcessMgr> Global::gProcessMgr = std::make_unique<ProcessMgr>();
std::unique_ptr<TutorialMgr> Global::gTutorialMgr = std::make_unique<TutorialMgr>();
std::unique_ptr<TutorialAncientMgr> Global::gTutorialAncientMgr = std::make_unique<TutorialAncientMgr>();
std::unique_ptr<TurntableMng> Global::pTurntable = std::make_unique<TurntableMng>();

// The totals over the run, such as LevelFailTotalTimes, are left alone.
void Global::ResetLevelTrackData() {
  LevelSteps = 0;
  ItemBombNum = ItemRainbowNum = ItemLightingNum = ItemBeamNum = ItemRocket = 0;
  ItemAddSteps = 0;
  LevelFailTimes = 0;
}

// Other item types change nothing here, ItemRocket included.
void Global::AddItemUseNumByType(MyItemType mItemType, int minus) {
  if (mItemType == MyItemType::Bomb) ItemBombNum += minus;
  if (mItemType == MyItemType::Rainbow) ItemRainbowNum += minus;
  if (mItemType == MyItemType::Lighting) ItemLightingNum += minus;
  if (mItemType == MyItemType::Beam) ItemBeamNum += minus;
}

std::string Global::GetLevelTextDes(int index) {
  // The five texts accept 0 to 4; -1 or 5 gives an empty string.
  if (index < 0 || index >= std::ssize(LevelTextDes)) return {};
  // The fish chapter replaces two of the goal texts; the others fall through to the shared list.
  bool isAtSea = InitScript::CurrentChapter() == InitScript::kFishChapter;
  if (isAtSea && index == static_cast<int>(TargetType::Round)) return "Rescue The Bubble Fish!";
  if (isAtSea && index == static_cast<int>(TargetType::RescuePets)) return "Rescue The Fish!";
  return LevelTextDes[index];
}

}  // namespace popcove
