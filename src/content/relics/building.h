#pragma once

#include "engine/scene/object.h"

namespace popcove::relic_look {

// A relic on the map, with its plates. Its own place is the middle of its picture.
void BuildBuilding(Object& root);

}  // namespace popcove::relic_look
