// What the panels tell the analytics about a level's end.
#pragma once

#include <string>

#include "engine/ports/analytics.h"

namespace popcove {

// The level on the board; 0 outside a level.
int PlayedLevel();
int BubblesLeft();

// The properties of "Level_End". Dashboards know the level as "LevelId" in a win and as "levelId" in a loss.
Properties LevelLostReport();
Properties LevelWonReport(int levelId, const std::string& modeType);

void ReportLifeUsed(int levelId, const char* useType);

}  // namespace popcove
