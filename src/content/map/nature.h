// What moves on a page of the map by itself. None of it stops the pointer.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace popcove::map_look {

// What floats in a chapter's air.
struct Motes {
  const char* picture;
  Color color;
  float size;
};

void BuildWaves(Object& page, Color tint);
void BuildBoat(Object& page, Vec2 place, Color tint);
// `skin` is such as "palm_beach". Trees with different numbers differ in size and pace.
void BuildTree(Object& page, Vec2 place, std::string_view skin, int number);
void BuildMotes(Object& page, const Motes& motes);
void BuildGulls(Object& page, Vec2 circled, Color tint);
void BuildDriftingCloud(Object& page, Color tint);
// The clouds in which the last page's bridge ends.
void BuildRoadsEnd(Object& page, Color tint);

}  // namespace popcove::map_look
