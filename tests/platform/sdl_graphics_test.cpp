#include "platform/video/sdl_graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
}  // namespace popcove::platform
