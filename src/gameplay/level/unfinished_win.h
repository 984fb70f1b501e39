// Earlier versions stored a win only when its panel opened, and kept a note from the moment the goal was met until
// then. A note that such a version left behind is settled once, at the next start.
#pragma once

namespace popcove::UnfinishedWin {

// Stores the stars and opens the next level of a win that an earlier version left noted, and strikes the note off.
void Finish();

}  // namespace popcove::UnfinishedWin
