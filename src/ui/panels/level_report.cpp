#include "ui/panels/level_report.h"

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "gameplay/board/board.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

Properties LevelEndReport(const char* levelKey, int levelId, const char* endType, const std::string& modeType) {
  return {{levelKey, levelId},
          {"EndType", endType},
          {"Steps", Global::LevelSteps},
          {"ItemBomb", Global::ItemBombNum},
          {"ItemRainbow", Global::ItemRainbowNum},
          {"ItemLighting", Global::ItemLightingNum},
          {"ItemBeam", Global::ItemBeamNum},
          {"ItemRocket", Global::ItemRocket},
          {"ItemStartType", Global::ItemStartType},
          {"ItemAddSteps", Global::ItemAddSteps},
          {"IsNew", GlobalMaster::IsNew()},
          {"ModeType", modeType},
          {"BubblesLeft", BubblesLeft()}};
}

}  // namespace

int PlayedLevel() { return mainscript::Instance ? mainscript::Instance->currentLevel : 0; }

int BubblesLeft() {
  const Object* balls = Object::Find("-Ball");
  return balls ? balls->ChildCount() : 0;
}

Properties LevelLostReport() { return LevelEndReport("levelId", PlayedLevel(), "fail", LevelData::ModeType); }

Properties LevelWonReport(int levelId, const std::string& modeType) {
  Properties report = LevelEndReport("LevelId", levelId, "suc", modeType);
  report["isBonusLevel"] = Global::gBonusLevelShapeId > 0;
  return report;
}

void ReportLifeUsed(int levelId, const char* useType) {
  GlobalMaster::LogEventTrack("Health_Use",
                              {{"LevelId", levelId}, {"UseType", useType}, {"IsNew", GlobalMaster::IsNew()}});
}

}  // namespace popcove
