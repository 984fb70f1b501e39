#pragma once

#include "engine/scene/object.h"

namespace popcove {

// Pip juggling on the beach under the logo, above the word "Loading". It covers the screen and stops the pointer.
// Answers the scenery, whose sand below -490 is free.
Object& BuildTitlePicture(Object& parent);

}  // namespace popcove
