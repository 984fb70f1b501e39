/*
 * Draws the scene without a visible window and keeps the pixels for PNG files and for ColorAt. The
 * first Screenshot has Parts::Start make a renderer, later ones reuse it, and each fills the same
 * picture through Capture.
 */
#include "platform/video/headless_screen.h"

#include <SDL_image.h>

#include "engine/app/screen.h"
#include "engine/draw/draw_list.h"
#include "engine/ports/port.h"
#include "platform/video/sdl_fonts.h"
#include "platform/video/sdl_graphics.h"

namespace popcove::platform {
namespace {

// The GL drivers keep memory until the process ends, which a leak check would report.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* kDriver = "dummy";
#else
constexpr const char* kDriver = "offscreen";
#endif

}  // namespace

struct HeadlessScreen::Parts {
  // Draws with GL where the machine can without a display, and otherwise in software, straight into `picture`.
  bool Start() {
    int width = static_cast<int>(Screen::Width());
    int height = static_cast<int>(Screen::Height());
    // Made once, so later screenshots keep this size. The format takes 32 bits a pixel, which
    // ColorAt relies on.
    picture.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888));
    if (!picture) return false;

    // Without the hint, set before the driver starts, SDL would catch SIGINT and SIGTERM and turn
    // them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (video.emplace(kDriver).Started())
      window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
      // An empty window is also how Capture knows that the renderer draws straight into the
      // picture.
      window.reset();
      renderer.reset(SDL_CreateSoftwareRenderer(picture.get()));
    }
    return renderer != nullptr;
  }

  bool Capture() {
    DrawList list;
    list.Build({picture->w, picture->h});
    graphics.Draw(*renderer, list, {0, 0, picture->w, picture->h});
    // SDL queues its draw calls, so they reach the picture only once flushed.
    if (!window) return SDL_RenderFlush(renderer.get()) == 0;
    return SDL_RenderReadPixels(renderer.get(), nullptr, picture->format->format, picture->pixels, picture->pitch) == 0;
  }

  // Members are destroyed from the last to the first: the textures go before the renderer, the
  // renderer before its window or picture, and the driver last.
  std::optional<VideoDriver> video;
  SurfaceHandle picture;
  WindowHandle window;
  RendererHandle renderer;
  SdlGraphics graphics{SdlGraphics::Loading::WhenDrawn};
  SdlFonts fonts;
};

HeadlessScreen::HeadlessScreen() : parts_(std::make_unique<Parts>()) {
  Plug<Graphics>(&parts_->graphics);
  Plug<Fonts>(&parts_->fonts);
}

HeadlessScreen::~HeadlessScreen() {
  Plug<Graphics>(nullptr);
  Plug<Fonts>(nullptr);
}

bool HeadlessScreen::Screenshot(const std::string& file, std::string* error) {
  // A failed Start leaves no renderer, so the next call tries again.
  if ((parts_->renderer || parts_->Start()) && parts_->Capture() &&
      IMG_SavePNG(parts_->picture.get(), file.c_str()) == 0)
    return true;
  if (error) *error = SDL_GetError();
  return false;
}

Color HeadlessScreen::ColorAt(Vec2 screenPoint) const {
  const SDL_Surface* picture = parts_->picture.get();
  if (!picture) return kTransparent;
  int x = std::clamp(static_cast<int>(screenPoint.x), 0, picture->w - 1);
  // Screen points count up from the bottom and rows down from the top: in a picture 1600 high, y 0
  // reads row 1599. Points outside take the nearest edge pixel.
  int y = std::clamp(picture->h - 1 - static_cast<int>(screenPoint.y), 0, picture->h - 1);
  return Color::Hex(static_cast<const std::uint32_t*>(picture->pixels)[y * picture->w + x]);
}

}  // namespace popcove::platform
