#include "ui/panels/level_panel.h"

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "gameplay/level/open_level.h"

namespace popcove {
namespace {

constexpr int kFirstSpecialNodeType = 2;

}  // namespace

bool LevelPanel::ShowNodeLook() {
  bool special = InitScript::currentlevelNodeInfo.nodeType >= kFirstSpecialNodeType;
  bgImage->Picture(bgSprites[special]);
  bgTitle->Picture(bgTitleSprites[special]);
  levelText->Outline(titleOutlineColors[special], levelText->OutlineWidth());
  return special;
}

std::string LevelTitle(int level) { return "Level " + std::to_string(level); }

}  // namespace popcove
