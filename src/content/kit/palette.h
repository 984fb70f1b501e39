// The interface's colours and text styles.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/draw/text_style.h"

namespace popcove::kit {

// A colour that the art comes in, and the outline of white text on it.
struct Tone {
  std::string_view name;
  Color outline;
};

// Buttons come in the first six. Green is the main action, blue the second, red closes or gives up.
inline constexpr Tone kGreen{"green", Color::Hex(0x1a6414)};
inline constexpr Tone kBlue{"blue", Color::Hex(0x0c408f)};
inline constexpr Tone kRed{"red", Color::Hex(0x7e0f28)};
inline constexpr Tone kYellow{"yellow", Color::Hex(0x9c4c06)};
inline constexpr Tone kPurple{"purple", Color::Hex(0x41177f)};
inline constexpr Tone kGrey{"grey", Color::Hex(0x4a5468)};
inline constexpr Tone kPink{"pink", Color::Hex(0x8c1247)};
inline constexpr Tone kCream{"cream", Color::Hex(0x5e3010)};

inline constexpr Color kInk = Color::Hex(0x5e3010);       // text on cream
inline constexpr Color kSoftInk = Color::Hex(0x96602e);   // the less important text on cream
inline constexpr Color kAlertInk = Color::Hex(0xd92b45);  // what is missing or running out
inline constexpr Color kNavy = Color::Hex(0x0a1c45);
inline constexpr Color kDeepSea = Color::Hex(0x1b4189);
inline constexpr Color kSunlight = Color::Hex(0xffe066);

struct Lettering {
  Font font;
  float size;
  Color color;
  Color outline = kTransparent;
  bool wraps = false;
};

inline constexpr Lettering kTitleText{Font::Display, 48, kWhite, kInk};
inline constexpr Lettering kNumberText{Font::Display, 34, kWhite, kNavy};
inline constexpr Lettering kHeadingText{Font::Display, 36, kInk, kTransparent, true};
inline constexpr Lettering kBodyText{Font::Body, 30, kInk, kTransparent, true};

}  // namespace popcove::kit
