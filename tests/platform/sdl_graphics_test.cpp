#include "platform/video/sdl_graphics.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/texture.h"

namespace popcove::platform {
namespace {

constexpr Vec2 kAtlas{1000, 500};

// A quad showing the atlas's part from `uv` of `uvSize`, with its corners turned and sized as given, in pixels.
DrawList::Batch Quad(Vec2 uv, Vec2 uvSize, Vec2 shown, float degrees = 0) {
  DrawList::Batch batch;
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  auto place = [&](Vec2 corner) {
    Vec2 offset = corner * shown;
    return Vec2{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                offset.x * std::sin(turn) + offset.y * std::cos(turn)} +
           Vec2{300, 300};
  };
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
    batch.points.push_back({place(corner), {255, 255, 255, 255}, uv + corner * uvSize});
  return batch;
}

TEST(SdlGraphics, MipmapsOnlyPicturesShownAtUnderHalfTheirSize) {
  struct Case {
    const char* name;
    DrawList::Batch batch;
    bool shrunk;
  };
  const Case cases[] = {
      {"the whole atlas, full size", Quad({0, 0}, {1, 1}, kAtlas), false},
      {"a 100-texel sprite shown at 60 pixels", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {60, 60}), false},
      {"the same at 40", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {40, 40}), true},
      {"squashed along one side only", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {100, 30}), true},
      {"turned a quarter, at 60", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {60, 60}, 90), false},
      {"turned an eighth, at 40", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {40, 40}, 45), true},
      {"enlarged", Quad({0.1f, 0.2f}, {0.1f, 0.2f}, {300, 300}), false},
  };
  for (const Case& each : cases) EXPECT_EQ(IsShownShrunk(each.batch, kAtlas, 0.5f), each.shrunk) << each.name;
}

TEST(SdlGraphics, OneShrunkQuadAmongManyIsEnough) {
  DrawList::Batch batch = Quad({0, 0}, {0.1f, 0.2f}, {100, 100});
  for (const DrawList::Point& point : Quad({0.5f, 0.5f}, {0.1f, 0.2f}, {20, 20}).points) batch.points.push_back(point);
  EXPECT_TRUE(IsShownShrunk(batch, kAtlas, 0.5f));
  batch.points.resize(4);
  EXPECT_FALSE(IsShownShrunk(batch, kAtlas, 0.5f));
}

DrawList::Batch Upright(Rect place) {
  DrawList::Batch batch;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
    batch.points.push_back({place.At(corner), {255, 255, 255, 255}, corner});
  return batch;
}

TEST(SdlGraphics, OnlyAnUprightQuadOverTheWholeAreaCoversIt) {
  constexpr Vec2 kArea{400, 300};
  DrawList::Batch turned = Quad({0, 0}, {1, 1}, {900, 900}, 45);
  DrawList::Batch twoQuads = Upright({{10, 10}, {20, 20}});
  for (const DrawList::Point& point : Upright({{-5, -5}, {410, 300}}).points) twoQuads.points.push_back(point);
  struct Case {
    const char* name;
    DrawList::Batch batch;
    bool covers;
  };
  const Case cases[] = {
      {"just the area", Upright({{0, 0}, kArea}), true},
      {"larger on every side", Upright({{-120, -160}, {840, 1440}}), true},
      {"a pixel short at the bottom", Upright({{0, 0}, {400, 299}}), false},
      {"turned, though its corners lie outside", turned, false},
      {"the second of two quads", twoQuads, true},
  };
  for (const Case& each : cases) EXPECT_EQ(CoversAll(each.batch, kArea), each.covers) << each.name;
  EXPECT_DOUBLE_EQ(PixelsWithin(twoQuads, kArea), 100 + 400 * 300);
}

// Row by row: the padding at the end of each row is no part of the picture.
TEST(SdlGraphics, APictureIsOpaqueOnlyIfEveryPixelIs) {
  constexpr int kWidth = 3, kHeight = 2, kPitchInPixels = 4;
  std::vector<std::uint32_t> pixels(std::size_t{kPitchInPixels} * kHeight, 0xff336699);
  pixels[3] = pixels[7] = 0x00000000;
  auto opaque = [&] {
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kPitchInPixels * 4,
                                                             SDL_PIXELFORMAT_ABGR8888));
    return IsOpaque(*picture);
  };
  EXPECT_TRUE(opaque());
  pixels[5] = 0xfe336699;
  EXPECT_FALSE(opaque());

  DrawList::Batch batch = Upright({{0, 0}, {10, 10}});
  EXPECT_TRUE(IsSolid(batch));
  batch.points[2].rgba[3] = 254;
  EXPECT_FALSE(IsSolid(batch));
}

// A picture of 8 by 6 pixels whose every pixel differs, in a PNG file's bytes.
std::shared_ptr<Texture> Scenery() {
  SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ABGR8888));
  auto* pixels = static_cast<std::uint32_t*>(picture->pixels);
  for (int i = 0; i < 8 * 6; ++i) pixels[i] = 0xff000000 | static_cast<std::uint32_t>(i * 5) << 8 | (255 - i * 5);
  std::vector<char> file(std::size_t{64} * 1024);
  SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  IMG_SavePNG_RW(picture.get(), out, 0);
  auto size = static_cast<std::size_t>(SDL_RWtell(out));
  SDL_RWclose(out);
  return std::make_shared<Texture>(Texture{.width = 8, .height = 6, .bytes = std::string(file.data(), size)});
}

// Draws the scenery at `place` and a translucent piece of another picture over it, and answers what was drawn.
struct Frame {
  std::vector<std::uint32_t> pixels;
  DrawCounts counts;
};
Frame Draw(SdlGraphics& graphics, SDL_Renderer& renderer, const std::shared_ptr<Texture>& scenery, Rect place) {
  static const std::shared_ptr<Texture> kSprite = Scenery();
  DrawList list;
  list.Add(MakeQuad(place, {{0, 1}, {1, 0}}, kWhite));
  list.Commit(scenery, Blend::Alpha);
  list.Add(MakeQuad({{10, 10}, {30, 20}}, {{0.5f, 0.5f}, {0.6f, 0.6f}}, {1, 1, 1, 0.5f}));
  list.Commit(kSprite, Blend::Alpha);
  graphics.Draw(renderer, list, {0, 0, 40, 30});
  Frame frame{std::vector<std::uint32_t>(std::size_t{40} * 30), graphics.LastDraw()};
  SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), 40 * 4);
  return frame;
}

TEST(SdlGraphics, KeepsTheSceneryBehindEverythingOnlyWhileItStaysWhereItIs) {
  SurfaceHandle screen(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererHandle renderer(SDL_CreateSoftwareRenderer(screen.get()));
  SdlGraphics graphics(SdlGraphics::Loading::WhenDrawn);
  std::shared_ptr<Texture> scenery = Scenery();
  const Rect kPlace{{-4, -3}, {44, 33}};
  const Rect kMoved{{-6, -3}, {42, 33}};

  // Drawn as it is, then into the copy, then from it.
  std::vector<Frame> still;
  still.reserve(3);
  for (int frame = 0; frame < 3; ++frame) still.push_back(Draw(graphics, *renderer, scenery, kPlace));
  Frame moved = Draw(graphics, *renderer, scenery, kMoved);
  EXPECT_FALSE(still[0].counts.backdropKept);
  EXPECT_FALSE(still[1].counts.backdropKept);
  EXPECT_TRUE(still[2].counts.backdropKept);
  EXPECT_FALSE(moved.counts.backdropKept);
  EXPECT_EQ(still[1].pixels, still[0].pixels);
  EXPECT_EQ(still[2].pixels, still[0].pixels);
  for (const Frame& frame : still) {
    EXPECT_EQ(frame.counts.opaquePixels, 40 * 30);
    EXPECT_EQ(frame.counts.blendedPixels, 20 * 10);
  }

  // What a renderer that has never seen the scenery draws.
  SdlGraphics fresh(SdlGraphics::Loading::WhenDrawn);
  EXPECT_EQ(moved.pixels, Draw(fresh, *renderer, scenery, kMoved).pixels);
  EXPECT_NE(moved.pixels, still[0].pixels);
}

// A glyph page of 64 texels with a white square of 16 at `corner`, the rows of each square marked as changed.
void AddSquare(Texture& page, int corner) {
  for (int row = corner; row < corner + 16; ++row)
    std::fill_n(page.coverage.begin() + std::ptrdiff_t{row} * page.width + corner, 16, std::uint8_t{255});
  if (page.firstChangedRow == page.endChangedRow) page.firstChangedRow = corner;
  page.endChangedRow = corner + 16;
}

// The whole page shown at a quarter of its size, where only its mipmap is read.
std::vector<std::uint32_t> DrawSmall(SdlGraphics& graphics, SDL_Renderer& renderer,
                                     const std::shared_ptr<Texture>& page) {
  DrawList list;
  list.Add(MakeQuad({{0, 0}, {16, 16}}, {{0, 1}, {1, 0}}, kWhite));
  list.Commit(page, Blend::Alpha);
  graphics.Draw(renderer, list, {0, 0, 16, 16});
  std::vector<std::uint32_t> pixels(std::size_t{16} * 16);
  SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 16 * 4);
  return pixels;
}

// The whole page shown at its own size, where no mipmap is needed.
void DrawWhole(SdlGraphics& graphics, SDL_Renderer& renderer, const std::shared_ptr<Texture>& page) {
  DrawList list;
  list.Add(MakeQuad({{0, 0}, {64, 64}}, {{0, 1}, {1, 0}}, kWhite));
  list.Commit(page, Blend::Alpha);
  graphics.Draw(renderer, list, {0, 0, 64, 64});
}

// A GL renderer on a hidden window, or null where there is no GL without a display.
struct GlRenderer {
  GlRenderer()
      : video("offscreen"),
        window(video.Started() ? SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN) : nullptr),
        renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr) {
    SDL_RendererInfo info{};
    if (renderer && (SDL_GetRendererInfo(renderer.get(), &info) != 0 || std::string_view(info.name) != "opengl"))
      renderer.reset();
  }
  VideoDriver video;
  WindowHandle window;
  RendererHandle renderer;
};

// What a renderer that has never seen the page draws of it, shown small.
std::vector<std::uint32_t> DrawnFresh(SDL_Renderer& renderer, const Texture& page) {
  auto copy =
      std::make_shared<Texture>(Texture{.width = 64, .height = 64, .coverage = page.coverage, .endChangedRow = 64});
  SdlGraphics fresh(SdlGraphics::Loading::WhenDrawn);
  return DrawSmall(fresh, renderer, copy);
}

// Text shown small, as in a popup that springs in, must not lose the glyphs added after its page got its mipmap, nor
// read the rows of the page below its glyphs, which have never been filled.
TEST(SdlGraphics, AGlyphPageShownSmallShowsEveryGlyphAndNothingElse) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the GL drivers keep memory until the process ends";
#endif
  GlRenderer gl;
  if (!gl.renderer) GTEST_SKIP() << "no GL without a display here";
  SDL_Renderer& renderer = *gl.renderer;

  // Shown small from the first, then a glyph added.
  auto page = std::make_shared<Texture>(Texture{64, 64});
  page->coverage.resize(std::size_t{64} * 64);
  AddSquare(*page, 0);
  SdlGraphics graphics(SdlGraphics::Loading::WhenDrawn);
  DrawSmall(graphics, renderer, page);
  // Ending on an odd row, its last row halves with one that has never been taken.
  AddSquare(*page, 33);
  std::vector<std::uint32_t> shown = DrawSmall(graphics, renderer, page);
  std::vector<std::uint32_t> again = DrawSmall(graphics, renderer, page);
  std::vector<std::uint32_t> expected = DrawnFresh(renderer, *page);
  // The page's rows run from the top, the screen's from the bottom.
  EXPECT_EQ(expected[5 * 16 + 10] & 0xffffff, 0xffffffu) << "the second square, drawn fresh";
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(again, expected);

  // Shown whole first, so that its mipmap is only made when it is first shown small.
  auto late = std::make_shared<Texture>(Texture{64, 64});
  late->coverage.resize(std::size_t{64} * 64);
  AddSquare(*late, 0);
  AddSquare(*late, 33);
  SdlGraphics whole(SdlGraphics::Loading::WhenDrawn);
  DrawWhole(whole, renderer, late);
  EXPECT_EQ(DrawSmall(whole, renderer, late), DrawnFresh(renderer, *late));
}

}  // namespace
}  // namespace popcove::platform
