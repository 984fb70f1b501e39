// Groups, pictures and text. None of these stops the pointer.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/piece.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/widgets/layout.h"

namespace popcove::kit {

// An empty object.
Piece<> Group(Object& parent, std::string name, Vec2 position = {}, Vec2 size = {});
// An empty object as large as its parent.
Piece<> Cover(Object& parent, std::string name);

// These centre their active children, also those added later. Set `alignment` or `fitHeight` through `->`.
Piece<RowLayout> Row(Object& parent, std::string name, Vec2 position, float gap = 16);
Piece<ColumnLayout> Column(Object& parent, std::string name, Vec2 position, float gap = 16);
Piece<GridLayout> Grid(Object& parent, std::string name, Vec2 position, int columns, Vec2 gap = {16, 16});

// A sprite that keeps its shape: at its own size, or fitted into a square or a box. So does any that replaces it.
Piece<Image> Picture(Object& parent, std::string name, Vec2 position, std::string_view sprite, float side = 0);
Piece<Image> Picture(Object& parent, std::string name, Vec2 position, std::string_view sprite, Vec2 box);
// A sprite stretched or nine-sliced to a size.
Piece<Image> Plate(Object& parent, std::string name, Vec2 position, std::string_view sprite, Vec2 size);

// Light behind a prize. The rays turn slowly.
Piece<Image> Rays(Object& parent, std::string name, Vec2 position, float diameter, Color tint = kWhite);
Piece<Image> Glow(Object& parent, std::string name, Vec2 position, float diameter, Color tint = kSunlight);

// Text is centred in its box, and shrinks rather than leave it.
Piece<Label> Text(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text, const Lettering& style);
// One line, white and outlined: large with a brown outline, and smaller with a navy one.
Piece<Label> Title(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text = {});
Piece<Label> Number(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text = {});
// Brown and wrapped, for cream backgrounds: heavy, and light.
Piece<Label> Heading(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text = {});
Piece<Label> Body(Object& parent, std::string name, Vec2 position, Vec2 box, std::string text = {});

}  // namespace popcove::kit
