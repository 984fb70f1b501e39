// Pieces that the relic screens share.
#pragma once

#include "content/kit/kit.h"
#include "engine/anim/rig.h"

namespace popcove::relic_look {

// The swirl of light in a relic's doorway while its bonus level is open. At scale 1 it fits the relic on the map.
kit::Piece<> Portal(Object& parent, std::string name, Vec2 position);
// The star lock and its chains. It idles; "hit", "star" and "destroy" answer a charge.
kit::Piece<Rig> StarLock(Object& parent, std::string name, Vec2 position);

}  // namespace popcove::relic_look
