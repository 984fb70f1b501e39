/*
 * Works out afresh, on each call, whether a launcher slot holds a bubble with the LASER power.
 */
#include "gameplay/extras/boost_variables.h"

#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"

namespace popcove {

void BoostVariables::checkHasRocketBall() {
  auto holdsRocket = [](const Ref<Square>& slot) { return slot->Busy() && slot->Busy()->PowerUp() == Powerups::LASER; };
  const Ref<mainscript>& board = mainscript::Instance;
  // Without a board the flag becomes false.
  IsUsingRocketBall =
      board && (holdsRocket(board->boxCatapult) || holdsRocket(board->boxSecond) || holdsRocket(board->boxFirst));
}

}  // namespace popcove
