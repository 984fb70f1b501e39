// The parts of the activities that other screens carry.
#pragma once

#include "content/kit/piece.h"

namespace popcove {

class FlowerCom;

inline constexpr Vec2 kFlowerCardSize{660, 316};

// The plant, its gauge and its countdown on a card. The win panel's copy grows; one for a tip only shows.
kit::Piece<FlowerCom> FlowerCard(Object& parent, Vec2 position, bool isShowTip);
// What a win has brought the tournament, 44 high.
kit::Piece<> TournamentCredit(Object& parent, Vec2 position);

// Side buttons. Each shows only while its activity runs.
kit::Piece<> TournamentButton(Object& parent, bool overStartPanel = false);
kit::Piece<> FlowerButton(Object& parent);

}  // namespace popcove
