// What the relic screens show alike.
#pragma once

#include "engine/draw/sprite.h"

namespace popcove {

class Label;
class ProgressBar;

// A bar and its text, such as "3/6".
void ShowRelicProgress(ProgressBar& bar, Label& text, int done, int total);
// The relic's building.
Sprite RelicIcon(int ancientId);
// A piece or a photo.
Sprite RelicFindPicture(int id);

}  // namespace popcove
