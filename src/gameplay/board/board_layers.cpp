#include "gameplay/board/board_layers.h"

namespace popcove {

void SetUpBoardLayers() {
  Layers::Name(kBallLayer, "Ball");
  Layers::Name(kMeshLayer, "Mesh");
  Layers::Name(kBorderLayer, "Border");
  Layers::Name(kNewBallLayer, "NewBall");

  // Cells touch nothing, or a passing shot would claim them.
  Layers::AllowContacts(kNewBallLayer, kBorderLayer);
  Layers::AllowContacts(kNewBallLayer, kBallLayer);
  Layers::AllowContacts(kFallingLayer, kPotLayer);
  Layers::AllowContacts(kBallLayer, kClimberLayer);
}

}  // namespace popcove
