// Seconds of celebration pass between meeting a level's goal and the win panel opening the next level. A saved note
// spans them, so that the win counts however the run ends.
#pragma once

namespace popcove::UnfinishedWin {

// The open level is won, with these stars so far. A relic bonus level is not noted.
void Note(int stars);
// The stars are stored and the next level is open.
void StrikeOff();
// At start-up: does both for a win that an earlier run left noted.
void Finish();

}  // namespace popcove::UnfinishedWin
