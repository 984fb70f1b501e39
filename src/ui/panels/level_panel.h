#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;

// A popup about the open level, whose frame tells a difficult, boss or special level from a normal one.
class LevelPanel : public BasePop {
 public:
  Ref<Label> levelText;
  Ref<Image> bgImage;
  Ref<Image> bgTitle;
  // The normal look, then the special one.
  std::array<std::string, 2> bgSprites;
  std::array<std::string, 2> bgTitleSprites;
  std::array<Color, 2> titleOutlineColors;

 protected:
  // Answers whether the node is a special one.
  bool ShowNodeLook();
};

std::string LevelTitle(int level);

}  // namespace popcove
