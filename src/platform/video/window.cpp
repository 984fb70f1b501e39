/*
 * Brings up the window in stages and then draws frames into it. Connect picks the drivers and
 * starts SDL's video, the constructor plugs graphics and fonts into their ports, and Open creates
 * the window and renderer that PumpEvents and Draw rely on. Draw rebuilds the shared draw list for
 * the letterboxed area at its current size and presents it. Input leaves through Dispatch, while
 * lost textures are handled here.
 */
#include "platform/video/window.h"

#include "engine/app/screen.h"
#include "engine/draw/draw_list.h"
#include "engine/ports/port.h"
#include "platform/video/sdl_fonts.h"
#include "platform/video/sdl_graphics.h"
#include "platform/video/window_events.h"

namespace popcove::platform {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestSide = 160;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); }

// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string DesktopDrivers() {
  // An explicit choice wins even when neither display variable is set. An empty result means no
  // display, and both Connect and ShowMessage then give up.
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  return IsSet("DISPLAY") ? "x11" : "";
}

SDL_Rect FirstPlace() {
  // The logical size stands in if SDL cannot report the usable bounds.
  SDL_Rect desktop{0, 0, static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return Letterbox(Vec2{desktop.w, desktop.h} * kShareOfDesktop);
}

}  // namespace

struct Window::Parts {
  explicit Parts(const std::string& drivers) : video(drivers.c_str()) {}

  bool Open(const std::string& title) {
    // Otherwise a finger would arrive twice, as itself and as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that focuses the window also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL 2 turns the screen saver off by default.
    SDL_EnableScreenSaver();

    SDL_Rect place = FirstPlace();
    list.Build({place.w, place.h});
    // Must come before the window is created, so that decoding overlaps with that wait.
    graphics.DecodeAhead(list);
    // Asking for GL at once spares the renderer from closing the window and opening another.
    for (Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
      if (window) break;
      window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, place.w, place.h,
                                    kind | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    if (!window) return false;
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // Reached only when no renderer with vertical sync could be had.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    return renderer != nullptr;
  }

  // Members are destroyed in reverse order: textures go before their renderer, the renderer before
  // its window, and the video driver last.
  VideoDriver video;
  WindowHandle window;
  RendererHandle renderer;
  SdlGraphics graphics{SdlGraphics::Loading::InBackground};
  SdlFonts fonts;
  DrawList list;
};

std::unique_ptr<Window> Window::Connect(std::string* error) {
  auto fail = [error](std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  std::string drivers = DesktopDrivers();
  if (drivers.empty()) return fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  auto parts = std::make_unique<Parts>(drivers);
  if (!parts->video.Started()) return fail(fmt::format("cannot reach the display: {}", SDL_GetError()));
  return std::make_unique<Window>(std::move(parts));
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
  Plug<Graphics>(&parts_->graphics);
  Plug<Fonts>(&parts_->fonts);
}

// The ports hold plain pointers into parts_, so they are cleared before it is freed.
Window::~Window() {
  Plug<Graphics>(nullptr);
  Plug<Fonts>(nullptr);
}

bool Window::Open(const std::string& title, std::string* error) {
  if (parts_->Open(title)) return true;
  if (error) *error = fmt::format("cannot open a window: {}", SDL_GetError());
  return false;
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_RENDER_DEVICE_RESET) parts_->graphics.ReleaseAll();
    if (event.type == SDL_RENDER_TARGETS_RESET) parts_->graphics.ForgetBackdrop();
    // Window units, as in mouse events; on a high-density display Draw's pixel size can be larger.
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    Dispatch(event, {width, height});
  }
}

void Window::WaitForEvents(int timeoutMilliseconds) {
  // The null event leaves what arrived in the queue for PumpEvents. Any negative timeout becomes
  // -1, SDL's endless wait.
  SDL_WaitEventTimeout(nullptr, std::max(timeoutMilliseconds, -1));
  PumpEvents();
}

void Window::Draw() {
  SDL_Renderer& renderer = *parts_->renderer;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  SDL_Rect area = Letterbox({width, height});
  parts_->list.Build({area.w, area.h});
  parts_->graphics.Draw(renderer, parts_->list, area);
  SDL_RenderPresent(&renderer);
}

const DrawCounts& Window::LastDraw() const { return parts_->graphics.LastDraw(); }

void Window::ShowMessage(const std::string& title, const std::string& text) {
  if (DesktopDrivers().empty()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

}  // namespace popcove::platform
