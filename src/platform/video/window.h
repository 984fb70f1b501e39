#pragma once

#include <memory>
#include <string>

namespace popcove::platform {

// The desktop window: it shows the logical screen letterboxed and turns the desktop's events into the game's input.
// While it is open it is plugged into the graphics and font ports. Set Screen::Size and plug the resources first.
class Window {
 public:
  // Null when there is no display; `error` then says why, in one line.
  static std::unique_ptr<Window> Open(const std::string& title, std::string* error);
  struct Parts;
  explicit Window(std::unique_ptr<Parts> parts);
  ~Window();

  // Hands what has happened to Input and App: minimising pauses, closing quits.
  void PumpEvents();
  // The same, but first sleeps until something happens or, unless it is negative, the time is up.
  void WaitForEvents(int timeoutMilliseconds = -1);

  // Draws the scene and shows it. Waits for the display's refresh where the driver can, so do not count on it.
  void Draw();

  // A modal box; works without an open window, and does nothing without a display.
  static void ShowMessage(const std::string& title, const std::string& text);

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace popcove::platform
