#pragma once

#include <string>

#include "engine/base/names.h"
#include "engine/base/record.h"

namespace popcove {

// Higher numbers are nodes that are no levels.
enum class NodeTypeEnum { LevelNormal = 1, LevelDifficulty, LevelBoss, LevelSpecial };
ENUM_NAMES(NodeTypeEnum, LevelNormal, LevelDifficulty, LevelBoss, LevelSpecial)

// A row of "Json/cf_mapNodeInfo": one node of the level map.
struct cf_mapNodeInfo {
  int id = 0;
  int nodeType = 0;  // a NodeTypeEnum
  std::string bossIcon;
  int nodeValue = 0;  // the level
  int pageId = 0;
  int elementId = 0;
  int rewardId = 0;  // paid by its decoration at three stars
  int isHaveBox = 0;
  int boxRewardId = 0;
  int isShowEmoji = 0;
  JSON_FIELDS(id, nodeType, bossIcon, nodeValue, pageId, elementId, rewardId, isHaveBox, boxRewardId, isShowEmoji)
};

}  // namespace popcove
