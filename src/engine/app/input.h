// The pointer and the keys as they stand in this frame. The platform posts what happens; each frame takes it up.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

// Letter keys are their lower-case character, as in Key{'p'}.
enum class Key : char { Erase = '\b', Enter = '\r', Back = '\x1b' };

struct PointerInput {
  enum class Phase { Press, Move, Release, Cancel };
  Phase phase;
  Vec2 position;  // on the logical screen
  int id = 0;
};
struct KeyInput {
  Key key;
};
struct TextInput {
  std::string text;
};
struct WheelInput {
  float amount;  // 0.1 a notch, away from the player is positive
};
using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput>;

// A finger or the left mouse button, from the frame it goes down to the frame it comes up.
struct Touch {
  int id = 0;
  Vec2 position;
  bool began = false;
  bool ended = false;
  bool cancelled = false;  // ended without the player letting go
};

namespace Input {

void Post(InputEvent event);
// A press and its release never share a frame, however quick the tap.
void BeginFrame();

// While off, further fingers are ignored.
void MultiTouch(bool on);
const std::vector<Touch>& Touches();

// The first touch. Its position stays where it last was.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool KeyPressed(Key key);
// The same, and nobody who asks later in this frame sees the press.
bool TakeKey(Key key);
const std::string& TypedText();
float Wheel();

}  // namespace Input
}  // namespace popcove
