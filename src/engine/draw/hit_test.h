// Questions about what is on the screen. They read the scene as it stands, whether or not it has ever been drawn.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace popcove {

class Graphic;
class Label;

// The graphics that stop the pointer at a screen point, the one drawn last first.
std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);
// Null when there is none.
Graphic* TopGraphicAt(Vec2 screenPoint);

// The labels with a text that is not transparent, clipped away or off the screen, in drawing order.
std::vector<Label*> VisibleLabels();

}  // namespace popcove
