/*
 * Feeds made-up SDL events through Dispatch, runs frames so that the engine takes them in, and
 * checks what Input and App report.
 */
#include "platform/video/window_events.h"

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "support/engine_test.h"

namespace popcove::platform {
namespace {

class WindowEventsTest : public EngineTest {
 protected:
  // The window shows the screen at half its size, between bars 230 wide.
  void Send(SDL_Event event) {
    Dispatch(event, {1000, 960});
    RunFrames();
  }
  void Press(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
  }
  void Tell(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}}); }
};

TEST_F(WindowEventsTest, PressesLandOnTheLetterboxedScreenAndEndWithTheFocus) {
  // Left of 230 lies the bar, so this press counts for nothing.
  Press(200, 100);
  EXPECT_FALSE(Input::PointerHeld());
  // Across, (330 - 230) * 2 = 200; down, 60 * 2 = 120 from the top of a screen 1920 high, which is
  // 1800 from the bottom.
  Press(330, 60);
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_LT(Distance(Input::PointerPosition(), {200, 1800}), 0.01f);

  Tell(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_TRUE(Input::Touches()[0].cancelled);
}

TEST_F(WindowEventsTest, EscapeGoesBackOnceAndMinimisingPauses) {
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
  // A key held down sends repeats, which must not go back again.
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(Input::KeyPressed(Key::Back));

  Tell(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(App::Paused());
  Tell(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(App::Paused());
}

}  // namespace
}  // namespace popcove::platform
