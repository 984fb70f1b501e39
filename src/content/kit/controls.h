// What the player presses. However small one is drawn, it can be hit over at least kMinTouchSize each way.
#pragma once

#include "content/kit/basics.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

namespace popcove::kit {

inline constexpr float kMinTouchSize = 72;

inline constexpr Vec2 kSmallButton{190, 76};
inline constexpr Vec2 kMediumButton{250, 92};  // two fit side by side in a panel 620 wide
inline constexpr Vec2 kLargeButton{320, 104};

struct ButtonPiece : Piece<popcove::Button> {
  Piece<Image> face;   // on the button's own object
  Piece<Label> label;  // "Text"
};
struct IconButtonPiece : ButtonPiece {
  Piece<Image> icon;  // "Icon"
};
struct RoundButtonPiece : Piece<popcove::Button> {
  Piece<Image> face;
  Piece<Image> icon;
};

// These turn grey while they are not interactable.
ButtonPiece Button(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string text,
                   Vec2 size = kLargeButton);
// With a sprite such as "icon/video" before the text.
IconButtonPiece IconButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string_view icon,
                           std::string text, Vec2 size = kLargeButton);
// With a coin before the price.
IconButtonPiece PriceButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string price,
                            Vec2 size = kLargeButton);
RoundButtonPiece RoundButton(Object& parent, std::string name, Vec2 position, const Tone& tone, std::string_view icon,
                             float diameter = 96);
// The red cross, named "Close", on the upper right corner of a panel.
Piece<popcove::Button> CloseButton(Object& panel);

// These keep their colours while they are not interactable, unless `greysOut` is set.
Piece<popcove::Button> PictureButton(Object& parent, std::string name, Vec2 position, std::string_view sprite,
                                     float side = 0);
// Makes a button of any object that has a size: a card, a slot, a group. One as large as the screen, such as a Dim,
// does not squash.
Piece<popcove::Button> Tappable(Object& object);

// Lets an object that has a size take presses, for a control of another class to be added to it.
void MakeTouchable(Object& object);

Piece<Toggle> Switch(Object& parent, std::string name, Vec2 position, bool on = false);
// The text, to the right of the box at `position`, can be tapped too.
Piece<Toggle> Checkbox(Object& parent, std::string name, Vec2 position, std::string text = {}, bool on = false);
// Yellow while chosen, blue otherwise. The tabs of one parent exclude each other, and the first starts chosen.
Piece<Toggle> Tab(Object& parent, std::string name, Vec2 position, std::string text, Vec2 size = kSmallButton);

Piece<InputField> TextField(Object& parent, std::string name, Vec2 position, float width, std::string placeholder,
                            int characterLimit = 0);

}  // namespace popcove::kit
