#pragma once

#include <memory>
#include <string>

namespace popcove::platform {

struct DrawCounts;

// The desktop window: it shows the logical screen letterboxed and turns the desktop's events into the game's input.
// While it exists it is plugged into the graphics and font ports. Set Screen::Size and plug the resources first.
class Window {
 public:
  // Null when there is no display; `error` then says why, in one line.
  static std::unique_ptr<Window> Connect(std::string* error);
  struct Parts;
  explicit Window(std::unique_ptr<Parts> parts);
  ~Window();

  // Puts it on the desktop; call this before any of the others. The scene's pictures are decoded in the meantime,
  // because starting the graphics driver is the slowest part of a launch.
  bool Open(const std::string& title, std::string* error);
  // Hands what has happened to Input and App: minimising pauses, closing quits.
  void PumpEvents();
  // The same, but first sleeps until something happens or, unless it is negative, the time is up.
  void WaitForEvents(int timeoutMilliseconds = -1);

  // Draws the scene and shows it. Waits for the display's refresh where the driver can, so do not count on it.
  void Draw();
  // What the last Draw cost.
  const DrawCounts& LastDraw() const;

  // A modal box; works without an open window, and does nothing without a display.
  static void ShowMessage(const std::string& title, const std::string& text);

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace popcove::platform
