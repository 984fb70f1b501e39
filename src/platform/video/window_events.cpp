/*
 * Turns SDL events into the game's pointer, key, wheel and text input, and into pause, focus and
 * quit calls on App. Dispatch sorts events by type; mouse and fingers meet in PostPointer, which
 * maps window positions to logical ones. It uses the same Letterbox that places the picture, so
 * presses land on what is shown there.
 */
#include "platform/video/window_events.h"

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/app/screen.h"

namespace popcove::platform {
namespace {

using Phase = PointerInput::Phase;

// Fingers are numbered from 1, so none shares the mouse's id.
constexpr int kMouseId = 0;
constexpr float kWheelNotch = 0.1f;

// Flips y, as the game's runs upwards. With a 400x400 screen in a 1000x800 window the box is
// 800x800 at x = 100, so the point (300, 200) gives the fraction (0.25, 0.75) and is posted as
// (100, 300).
void PostPointer(Phase phase, Vec2 inWindow, Vec2 windowSize, int id) {
  SDL_Rect box = Letterbox(windowSize);
  Vec2 fraction{(inWindow.x - box.x) / box.w, 1 - (inWindow.y - box.y) / box.h};
  // The bars are not part of the game, though a drag may run on over them.
  if (phase == Phase::Press && !Rect{{0, 0}, {1, 1}}.Contains(fraction)) return;
  Input::Post(PointerInput{phase, fraction * Screen::Size(), id});
}

// SDL gives finger positions as fractions of the window, hence the multiplication. Devices that
// are not touch screens, such as trackpads, are ignored.
void PostFinger(Phase phase, const SDL_TouchFingerEvent& finger, Vec2 windowSize) {
  constexpr SDL_FingerID kIdMask = 0xffffff;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  PostPointer(phase, Vec2{finger.x, finger.y} * windowSize, windowSize,
              kMouseId + 1 + static_cast<int>(finger.fingerId & kIdMask));
}

void PostKey(const SDL_KeyboardEvent& event) {
  // The keypad's Enter has a code beyond the range accepted below, so it is folded into Return
  // first.
  SDL_Keycode code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
  if (code == SDLK_AC_BACK) code = SDLK_ESCAPE;
  // Holding Escape must not close one popup after another.
  if (event.repeat && code != SDLK_BACKSPACE) return;
  // SDL's codes for the keys that have a character are that character, as ours are.
  if (code > 0 && code <= SDLK_DELETE) Input::Post(KeyInput{static_cast<Key>(code)});
}

void FollowWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return App::Paused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return App::Paused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      App::Paused(false);
      return App::Focused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release will go to another window.
      for (const Touch& touch : Input::Touches()) Input::Post(PointerInput{Phase::Cancel, touch.position, touch.id});
      return App::Focused(false);
  }
}

}  // namespace

// The smaller ratio makes the whole screen fit, centred. Sides are at least 1, even for an empty
// surface, because PostPointer divides by them.
SDL_Rect Letterbox(Vec2 surface) {
  Vec2 size = Screen::Size() * std::min(surface.x / Screen::Width(), surface.y / Screen::Height());
  int width = std::max(1, static_cast<int>(std::lround(size.x)));
  int height = std::max(1, static_cast<int>(std::lround(size.y)));
  return {(static_cast<int>(surface.x) - width) / 2, (static_cast<int>(surface.y) - height) / 2, width, height};
}

void Dispatch(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_QUIT:
      return App::Quit();
    case SDL_WINDOWEVENT:
      return FollowWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostPointer(event.button.state == SDL_PRESSED ? Phase::Press : Phase::Release,
                         {event.button.x, event.button.y}, windowSize, kMouseId);
    case SDL_MOUSEMOTION:
      return PostPointer(Phase::Move, {event.motion.x, event.motion.y}, windowSize, kMouseId);
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a notch that smooth wheels report.
      return Input::Post(WheelInput{event.wheel.preciseY * kWheelNotch});
    case SDL_FINGERDOWN:
      return PostFinger(Phase::Press, event.tfinger, windowSize);
    case SDL_FINGERMOTION:
      return PostFinger(Phase::Move, event.tfinger, windowSize);
    case SDL_FINGERUP:
      return PostFinger(Phase::Release, event.tfinger, windowSize);
    case SDL_KEYDOWN:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      // Text arrives already composed by the keyboard layout, separately from the KeyInput for the
      // key itself.
      return Input::Post(TextInput{event.text.text});
  }
}

}  // namespace popcove::platform
