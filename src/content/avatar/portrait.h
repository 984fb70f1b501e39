// The pieces that show who the player is.
#pragma once

#include "content/kit/controls.h"
#include "ui/avatar/head_info.h"

namespace popcove {

// A head in a round frame, both added to `holder` at its size. Answers the head, named "icon".
kit::Piece<Image> FramedHead(Object& holder);

// The player's own, which opens the wardrobe unless it is told otherwise.
kit::Piece<HeadInfo> Portrait(Object& parent, Vec2 position, float diameter);

struct NamePlate {
  kit::Piece<Label> name;
  kit::Piece<Button> edit;
};
// A well with the name and a pencil, all of which is the button.
NamePlate BuildNamePlate(Object& parent, Vec2 position, float width);

// A green tick on the lower right of a choice, named "select".
kit::Piece<Image> InUseMark(Object& choice, Vec2 fromCorner);

}  // namespace popcove
