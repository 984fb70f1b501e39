// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace popcove::platform {

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using WindowHandle = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

// Keeps SDL's video running, on the first of a comma-separated list of drivers that works.
class VideoDriver {
 public:
  explicit VideoDriver(const char* drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  VideoDriver(const VideoDriver&) = delete;
  VideoDriver& operator=(const VideoDriver&) = delete;
  ~VideoDriver() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace popcove::platform
