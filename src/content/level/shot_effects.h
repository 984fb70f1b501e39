#pragma once

namespace popcove {

class DrawLine;
class mainscript;

// Hands over the templates of all that a shot shows: the aim's dots, the trail, the scores and the cheer.
void SetUpShotEffects(mainscript& board, DrawLine& aim);

}  // namespace popcove
