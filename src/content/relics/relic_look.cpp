/*
 * Designs the star lock as a rig and builds the two pieces that relic screens place. The clip
 * functions run while kLock is being initialised, and their tracks reach the rig's parts by name,
 * so a renamed part must be renamed in the clips too. StarLock then adds a Rig by the path under
 * which kLock is registered. Portal needs no rig: it stacks pictures and sparks in a group and
 * moves them with one looping clip.
 */
#include "content/relics/relic_look.h"

#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"

namespace popcove::relic_look {
namespace {

// The lock goes wide and flat within 0.07 s, then springs back by 0.35 s, when the swings end too.
// The chains swing by 3 and -3 because they hang mirrored, at 24 and -24 degrees.
Clip Struck() {
  return Clip()
      .Squash("lock", {{0, {1, 1}}, {0.07f, {1.2f, 0.85f}}, {0.35f, {1, 1}, Ease::OutBack}})
      .Rotate("lock", Swing(0, 9, 0.35f, 2))
      .Rotate("chainA", Swing(0, 3, 0.35f, 2))
      .Rotate("chainB", Swing(0, -3, 0.35f, 2));
}

Clip Gleaming() { return Clip().Alpha("glow", Swing(0, 1, 0.45f)).Scale("glow", Swing(0.6f, 1.3f, 0.45f)); }

// Up to kBurst the lock shakes and swells to 1.3 while the glow rises. Then the lock doubles in
// size as it fades out by 0.65 s, the chains drop by 0.9 s, and the glow spreads and fades until
// kEnd.
Clip Bursting() {
  constexpr float kBurst = 0.4f;
  constexpr float kEnd = 1.3f;
  Clip clip = Clip()
                  .Rotate("lock", Swing(0, 12, kBurst, 4))
                  .Scale("lock", {{0, 1}, {kBurst, 1.3f}, {0.65f, 2, Ease::OutQuad}})
                  .Alpha("lock", {{kBurst, 1}, {0.65f, 0}})
                  .Alpha("glow", {{0, 0}, {kBurst, 1}, {kEnd, 0}})
                  .Scale("glow", {{0, 0.5f}, {kBurst, 1.4f}, {kEnd, 3, Ease::OutQuad}});
  // Both tracks start at kBurst, so the chains hold still until the lock gives way.
  for (const char* chain : {"chainA", "chainB"})
    clip.MoveY(chain, {{kBurst, 0}, {0.9f, -90, Ease::InQuad}}).Alpha(chain, {{kBurst, 1}, {0.9f, 0}});
  return clip;
}

// The glow's tint has alpha 0, so it stays unseen until "star" or "destroy" raises it. Of the
// three answers, "star" alone leads back to "idle" by itself.
const RigEntry kLock("Rigs/RelicLock",
                     RigDesign()
                         .Part("chainA", "relic/chain", {.rotation = 24})
                         .Part("chainB", "relic/chain", {.rotation = -24})
                         .Part("lock", "relic/lock")
                         .Part("glow", "kit/glow", {.tint = kit::kSunlight.WithAlpha(0), .blend = Blend::Additive})
                         .Animation("idle", Clip().Rotate("lock", Swing(-3, 3, 2.6f)).Looping())
                         .Animation("hit", Struck())
                         .Animation("star", Gleaming().Then("idle"))
                         .Animation("destroy", Bursting())
                         .StartWith("idle"));

}  // namespace

kit::Piece<> Portal(Object& parent, std::string name, Vec2 position) {
  constexpr float kTurn = 4;
  auto portal = kit::Group(parent, std::move(name), position);
  kit::Glow(portal, "Glow", {}, 230, Color::Hex(0x8ff4ff));
  kit::Picture(portal, "Light", {}, "relic/portal");
  kit::Picture(portal, "Swirl", {0, 2}, "relic/swirl");
  kit::Group(portal, "Sparks")
      .Add<ParticleSystem>(Emitter{.pictures = {"kit/sparkle"},
                                   .rate = 7,
                                   .loops = true,
                                   .life = {0.8f, 1.3f},
                                   .radius = 24,
                                   .speed = {30, 70},
                                   .gravity = -60,
                                   .size = {14, 28},
                                   .sizeOverLife = {0, 1, 0}});
  // A linear turn from 0 to -360 ends at the angle where it began, so the loop shows no jump. The
  // glow's swing gets the same kTurn to keep both tracks equally long.
  portal.Add<ClipPlayer>(Clip()
                             .Rotate("Swirl", {{0, 0}, {kTurn, -360, Ease::Linear}})
                             .Alpha("Glow", Swing(0.4f, 0.85f, kTurn, 2))
                             .Looping());
  return portal;
}

kit::Piece<Rig> StarLock(Object& parent, std::string name, Vec2 position) {
  return kit::Piece(kit::Group(parent, std::move(name), position).Add<Rig>("Rigs/RelicLock"));
}

}  // namespace popcove::relic_look
