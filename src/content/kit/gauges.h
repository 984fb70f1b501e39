// What shows an amount.
#pragma once

#include "content/kit/controls.h"
#include "engine/widgets/progress_bar.h"

namespace popcove::kit {

struct GaugePiece : Piece<Image> {
  Piece<Image> icon;   // "Icon"
  Piece<Label> value;  // "Text"
};

// A navy pill, 60 high, with an icon that overhangs its left end by 30.
GaugePiece Counter(Object& parent, std::string name, Vec2 position, std::string_view icon, std::string value = {},
                   float width = 200);
// Puts a green plus on a counter's right end, and makes all of the counter its button.
Piece<popcove::Button> Plus(const GaugePiece& counter);
// A clock and a countdown on a flat pill, 44 high.
GaugePiece Timer(Object& parent, std::string name, Vec2 position, std::string value = {}, float width = 180);

struct BadgePiece : Piece<Image> {
  Piece<Label> count;  // "Text"
};
// A small number on red or green; a wider one holds a word.
BadgePiece Badge(Object& parent, std::string name, Vec2 position, std::string text = {}, const Tone& tone = kRed,
                 float width = 44);
// Says that there is something new, on the upper right corner of its parent.
Piece<Image> RedDot(Object& parent, std::string name = "RedDot");

struct SlotPiece : Piece<Image> {
  Piece<Image> icon;   // "Icon"
  Piece<Image> badge;  // "Badge"; hidden when made without a count
  Piece<Label> count;  // "Badge/Text"
};
// An item in a round wooden frame. Pass it to Tappable to make it a button.
SlotPiece ItemSlot(Object& parent, std::string name, Vec2 position, std::string_view icon, std::string count = {},
                   float diameter = 120);

struct BarPiece : Piece<popcove::ProgressBar> {
  Piece<Image> fill;
  Piece<Label> label;  // "Text", over the bar; empty at first
};
// Green, yellow, pink or blue, and full at first. It is drawn for a height of 36.
BarPiece ProgressBar(Object& parent, std::string name, Vec2 position, Vec2 size, const Tone& tone = kGreen);

}  // namespace popcove::kit
