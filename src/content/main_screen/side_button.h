#pragma once

#include "content/kit/controls.h"

namespace popcove {

inline constexpr Vec2 kSideButtonSize{124, 132};

struct SideButtonPiece : kit::Piece<Button> {
  kit::Piece<Image> icon;     // "Plate/ImageAnimator"; a clip player on it can make it beckon
  kit::Piece<Label> caption;  // "Caption/Text": a word or a countdown
  kit::Piece<Image> redDot;   // hidden at first
};

// An offer or an event, for one of the columns beside the map. A column closes up round the buttons that are hidden.
// The tone is one that buttons come in.
SideButtonPiece SideButton(Object& column, std::string name, std::string_view icon, std::string caption,
                           const kit::Tone& tone = kit::kBlue);

}  // namespace popcove
