// What the game costs in a real window, beside what SDL alone costs in one of the same size. Needs a display (Xvfb
// will do); each run prints one line of JSON:
//   popcove_window_bench empty SECONDS   an empty window, for the memory that SDL and the driver take by themselves
//   popcove_window_bench bare FRAMES     a background and 300 sprites from an atlas, drawn in one batch a frame
//   popcove_window_bench level LEVEL     the level played to its end by the bot, every frame drawn and shown, and
//                                         what a frame drew: draw calls, quads, and pixels blended, opaque or filled
// Frames are not paced: each is timed from the start of its update to the end of its present, and the processor time
// of all the process's threads is summed over them.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "platform/video/sdl_graphics.h"
#include "platform/video/sdl_handles.h"
#include "platform/video/window.h"
#include "platform/video/window_events.h"
#include "playtest/driver.h"

namespace popcove {
namespace {

constexpr int kSprites = 300;
constexpr int kSpriteSide = 64;
constexpr float kShareOfDesktop = 0.92f;

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of all this process's threads, the driver's rasterisers among them.
double CpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto milliseconds = [](timeval time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// Of this process, in megabytes: the most it has held.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// The frames' wall times, and the processor time that they took together.
Json::Map Summary(std::vector<double> milliseconds, double cpuMilliseconds) {
  if (milliseconds.empty()) return {{"error", "no frames"}};
  double total = 0;
  for (double each : milliseconds) total += each;
  std::ranges::sort(milliseconds);
  return {{"frames", milliseconds.size()},
          {"mean_ms", total / static_cast<double>(milliseconds.size())},
          {"median_ms", milliseconds[milliseconds.size() / 2]},
          {"p99_ms", milliseconds[(milliseconds.size() - 1) * 99 / 100]},
          {"cpu_ms", cpuMilliseconds / static_cast<double>(milliseconds.size())},
          {"peak_rss_mb", PeakResidentMegabytes()}};
}

// The size that the game's own window first takes, so that both fill the same number of pixels.
SDL_Rect GameSizedPlace() {
  SDL_Rect desktop{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return platform::Letterbox(Vec2{desktop.w, desktop.h} * kShareOfDesktop);
}

// A window and renderer made as the game makes them.
struct BareWindow {
  BareWindow() : video("x11") {
    SDL_Rect place = GameSizedPlace();
    window.reset(SDL_CreateWindow("Popcove bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, place.w, place.h,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  }
  explicit operator bool() const { return renderer != nullptr; }

  platform::VideoDriver video;
  platform::WindowHandle window;
  platform::RendererHandle renderer;
};

int Fail(const std::string& why) {
  fmt::print("{}\n", Json(Json::Map{{"error", why}}).Dump());
  return 1;
}

int EmptyWindow(double seconds) {
  BareWindow bare;
  if (!bare) return Fail(SDL_GetError());
  for (double end = Now() + seconds * 1000; Now() < end;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(bare.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(bare.renderer.get());
    SDL_RenderPresent(bare.renderer.get());
    SDL_Delay(16);
  }
  fmt::print("{}\n", Json(Json::Map{{"peak_rss_mb", PeakResidentMegabytes()}}).Dump());
  return 0;
}

// Adds a textured quad: two triangles.
void AddQuad(std::vector<SDL_Vertex>& vertices, SDL_FRect place, SDL_FRect source) {
  const SDL_Color white{255, 255, 255, 255};
  auto corner = [&](float x, float y) {
    return SDL_Vertex{
        {place.x + x * place.w, place.y + y * place.h}, white, {source.x + x * source.w, source.y + y * source.h}};
  };
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
    vertices.push_back(corner(static_cast<float>(x), static_cast<float>(y)));
}

// The background is a map ground, the sprites are cut from the bubbles' atlas, and they drift so that every frame
// differs.
int BareLoop(const std::string& resources, int frames) {
  BareWindow bare;
  if (!bare) return Fail(SDL_GetError());
  SDL_Renderer* renderer = bare.renderer.get();
  platform::TextureHandle ground(IMG_LoadTexture(renderer, (resources + "/Art/map_grounds_0.png").c_str()));
  platform::TextureHandle atlas(IMG_LoadTexture(renderer, (resources + "/Art/board_0.png").c_str()));
  if (!ground || !atlas) return Fail(SDL_GetError());
  int atlasWidth = 0, atlasHeight = 0, width = 0, height = 0;
  SDL_QueryTexture(atlas.get(), nullptr, nullptr, &atlasWidth, &atlasHeight);

  Rng chance(1);
  struct Mover {
    SDL_FPoint at, speed;
    SDL_FRect source;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < kSprites; ++i) {
    float u = static_cast<float>(i % 8) / 8, v = static_cast<float>(i / 8 % 8) / 8;
    movers.push_back({{chance.Between(0.0f, 500.0f), chance.Between(0.0f, 900.0f)},
                      {chance.Between(-2.0f, 2.0f), chance.Between(-2.0f, 2.0f)},
                      {u, v, 1.0f / 8, 1.0f / 8}});
  }

  std::vector<double> milliseconds;
  std::vector<SDL_Vertex> vertices;
  double cpuStart = CpuMilliseconds();
  for (int frame = 0; frame < frames; ++frame) {
    double start = Now();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_GetRendererOutputSize(renderer, &width, &height);
    vertices.clear();
    for (Mover& mover : movers) {
      mover.at.x = std::fmod(mover.at.x + mover.speed.x + static_cast<float>(width), static_cast<float>(width));
      mover.at.y = std::fmod(mover.at.y + mover.speed.y + static_cast<float>(height), static_cast<float>(height));
      AddQuad(vertices, {mover.at.x, mover.at.y, kSpriteSide, kSpriteSide}, mover.source);
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, ground.get(), nullptr, nullptr);
    SDL_RenderGeometry(renderer, atlas.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_RenderPresent(renderer);
    milliseconds.push_back(Now() - start);
  }
  fmt::print("{}\n", Json(Summary(std::move(milliseconds), CpuMilliseconds() - cpuStart)).Dump());
  return 0;
}

// The real game on the playtest driver, whose screen is swapped for a real window.
int PlayedLevel(int level) {
  playtest::Driver driver;
  driver.Run("skip-guides");
  driver.Run(fmt::format("set Other.maxLevel {}", level));
  driver.Run(fmt::format("set Other.openLevel {}", level));
  std::string error;
  std::unique_ptr<platform::Window> window = platform::Window::Connect(&error);
  if (!window) return Fail(error);
  if (!window->Open("Popcove bench", &error)) return Fail(error);
  if (!driver.Run("launch game").Ok()) return Fail("the level did not start");
  driver.Run("until settled true");

  // The bot's thinking between frames is no part of the game's cost.
  std::vector<double> milliseconds;
  double cpu = 0;
  platform::DrawCounts drawn;
  int keptBackdrops = 0;
  driver.aroundFrame = [&](void (*frame)()) {
    double start = Now();
    double cpuStart = CpuMilliseconds();
    window->PumpEvents();
    frame();
    window->Draw();
    milliseconds.push_back(Now() - start);
    cpu += CpuMilliseconds() - cpuStart;
    const platform::DrawCounts& last = window->LastDraw();
    drawn.drawCalls += last.drawCalls;
    drawn.quads += last.quads;
    drawn.blendedPixels += last.blendedPixels / last.areaPixels;
    drawn.opaquePixels += last.opaquePixels / last.areaPixels;
    drawn.filledPixels += last.filledPixels / last.areaPixels;
    keptBackdrops += last.backdropKept ? 1 : 0;
  };
  playtest::Answer played = driver.Run("bot");
  driver.aroundFrame = nullptr;
  if (!played.Ok()) return Fail(*played.error);
  auto frames = static_cast<double>(milliseconds.size());
  Json::Map figures = Summary(std::move(milliseconds), cpu);
  figures["won"] = played.ToJson()["won"];
  // Per frame; pixels in screens, as the quads' bounding boxes count them.
  figures["draw_calls"] = drawn.drawCalls / frames;
  figures["quads"] = drawn.quads / frames;
  figures["blended_screens"] = drawn.blendedPixels / frames;
  figures["opaque_screens"] = drawn.opaquePixels / frames;
  figures["filled_screens"] = drawn.filledPixels / frames;
  figures["backdrop_kept"] = keptBackdrops / frames;
  fmt::print("{}\n", Json(figures).Dump());
  driver.Run("kill");
  return 0;
}

}  // namespace
}  // namespace popcove

int main(int argc, char** argv) {
  using namespace popcove;
  // The work is timed, not the wait for the display's refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  std::string mode = argc > 1 ? argv[1] : "";
  double amount = argc > 2 ? std::atof(argv[2]) : 0;
  // Beside the binary, as the game finds them.
  std::string resources = std::string(SDL_GetBasePath() ? SDL_GetBasePath() : "./") + "../share/popcove";
  if (mode == "empty" && amount > 0) return EmptyWindow(amount);
  if (mode == "bare" && amount > 0) return BareLoop(resources, static_cast<int>(amount));
  if (mode == "level" && amount > 0) return PlayedLevel(static_cast<int>(amount));
  fmt::print(stderr, "usage: popcove_window_bench empty SECONDS | bare FRAMES | level LEVEL\n");
  return 2;
}
