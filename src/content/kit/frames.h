// What other pieces stand on.
#pragma once

#include "content/kit/basics.h"
#include "engine/widgets/scroll_view.h"

namespace popcove::kit {

struct TitledPiece : Piece<Image> {
  Piece<Label> title;
};

// A popup's body, named "Panel", with "Ribbon/Title" unless the title is empty (pass " " for one that is set later).
// Content has the size less 50 at each side, 90 at the top and 70 at the bottom. With a close button, the width should
// be at most 660. Purple also gives the frame of a hard level.
TitledPiece Panel(Object& parent, Vec2 size, std::string title = {}, const Tone& ribbon = kPink);
// 120 high; pink, blue, yellow or purple.
TitledPiece Ribbon(Object& parent, std::string name, Vec2 position, float width, std::string title,
                   const Tone& tone = kPink);

// A tan well in a panel.
Piece<Image> Inset(Object& parent, std::string name, Vec2 position, Vec2 size);
// A raised row or tile: cream, yellow, blue, pink or purple.
Piece<Image> Card(Object& parent, std::string name, Vec2 position, Vec2 size, const Tone& tone = kCream);
// A flat rounded plate to put white text on.
Piece<Image> Pill(Object& parent, std::string name, Vec2 position, Vec2 size, Color tint = kDeepSea);
// Darkens all of its parent and stops the pointer.
Piece<Image> Dim(Object& parent, std::string name, float alpha = 0.65f);

struct SpeechPiece : Piece<Image> {
  Piece<Label> label;  // "Label"
  Piece<Image> tail;   // anchored to the middle of the bottom edge
};
SpeechPiece Speech(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text = {});

// A clipped area that takes drags: add a RecyclingList to it.
Piece<> Viewport(Object& parent, std::string name, Vec2 position, Vec2 size);

struct ScrollPiece : Piece<ScrollView> {
  Piece<> content;  // "Content"
};
// Scrolls content of a fixed size, in whichever directions that is larger. It starts at the top.
ScrollPiece ScrollArea(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 contentSize);
// These scroll whatever is put into the content, from the top down.
ScrollPiece ScrollList(Object& parent, std::string name, Vec2 position, Vec2 size, float gap = 12);
ScrollPiece ScrollGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 gap = {12, 12});

}  // namespace popcove::kit
