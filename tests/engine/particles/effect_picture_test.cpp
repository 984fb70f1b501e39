// Where particles and trails end up on the screen.
#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

// Reads single pixels at world positions worked out by hand; the fixed screen size keeps the
// picture the same shape for each test.
class EffectPictureTest : public EngineTest {
 protected:
  EffectPictureTest() { Screen::Size({360, 640}); }

  bool IsLit(Vec2 world) { return screen.ColorAt(Camera::WorldToScreen(world)).r > 0.9f; }
};

// 100 canvas units make one world unit. 61 frames give the particle one second of flight, so it
// travels 200 right and 200 / 2 = 100 down, or (2, -1).
TEST_F(EffectPictureTest, AParticleFliesTheSameArcOnTheBoardAndInACanvas) {
  Emitter thrown{.burst = 1, .life = 2, .direction = 0, .speed = 200, .gravity = 200, .size = 40, .colorOverLife = {}};
  Object& canvas = Object::Create("Canvas").Add<Canvas>().Self();
  Object& carried = canvas.AddChild("Carried");
  carried.Add<ParticleSystem>(thrown);
  thrown.worldSpace = true;
  Object& leaving = Object::Create("Leaving");
  leaving.Add<ParticleSystem>(thrown);
  RunFrames(61);
  // Moving both emitters afterwards tells the two spaces apart: the canvas particle is carried
  // along to (2, 2), the world space one stays at (2, -1).
  carried.Position({0, 3});
  leaving.Position({0, -3});

  Screenshot("particle_arcs");
  for (Vec2 center : {Vec2{2, 2}, Vec2{2, -1}}) {
    EXPECT_TRUE(IsLit(center + Vec2{0.15f, 0.15f}));
    EXPECT_TRUE(IsLit(center - Vec2{0.15f, 0.15f}));
    EXPECT_FALSE(IsLit(center + Vec2{0.25f, 0}));
  }
}

TEST_F(EffectPictureTest, ATrailTapersAlongTheRecentPath) {
  Object& comet = Object::Create("Comet");
  comet.Add<Trail>(TrailStyle{.seconds = 0.5f, .headWidth = 100, .tailColor = kWhite});
  Tweens::MoveY(comet, 4, 1).Ease(Ease::Linear);
  RunFrames(60);

  Screenshot("trail");
  // The head is at y = 4 and half a second of path reaches back to y = 2. With an even taper the
  // trail is 0.9 wide at 3.8 but only 0.25 wide at 2.5.
  EXPECT_TRUE(IsLit({0.35f, 3.8f}));
  EXPECT_TRUE(IsLit({0, 2.5f}));
  EXPECT_FALSE(IsLit({0.35f, 2.5f}));
  EXPECT_FALSE(IsLit({0, 1.8f}));
}

}  // namespace
}  // namespace popcove
