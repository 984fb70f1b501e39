// Pieces that the panels around a level share.
#pragma once

#include "content/kit/kit.h"

namespace popcove {

class LevelPanel;

// A panel whose frame and ribbon the popup can change for a special level.
kit::TitledPiece LevelFrame(LevelPanel& popup, Vec2 size, std::string title);

enum class Mood { Waving, Cheering, Sad };
// Pip in the player's costume, about 220 high at scale 1.
kit::Piece<> Mascot(Object& parent, Vec2 feet, Mood mood, float scale = 1);

// A picture that floats in turning light, with sparkles. `side` is the picture's.
kit::Piece<Image> Showpiece(Object& parent, Vec2 position, std::string_view sprite, float side);
// A large outlined amount such as "+3".
kit::Piece<Label> Amount(Object& parent, std::string name, Vec2 position, std::string text = {});
// The player's gold, above the panel.
Object& Purse(Object& root);

// A group that swells gently for ever, to draw the eye to the button in it.
kit::Piece<> Beckoning(Object& parent, Vec2 position, Vec2 size = {});

// Makes an object spring up from nothing whenever it is shown.
void PopIn(Object& object, float delay = 0);

}  // namespace popcove
