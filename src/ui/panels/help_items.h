// The gifts that a level can begin or go on with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/board/game_state.h"

namespace popcove {

// Reads names joined by "|", drawing an item for each Random. An unknown name is logged and skipped.
std::vector<GameHelpType> ParseHelpItems(std::string_view names);
// Draws a key of the fail-help map, from `firstKey` to 4.
GameHelpType DrawHelpItem(int firstKey);

std::string HelpItemIcon(GameHelpType item);
// A copy of the template whose child "Icon" shows the item.
Object& AddHelpItem(const Template& helpItemPre, Object& parent, GameHelpType item);

}  // namespace popcove
