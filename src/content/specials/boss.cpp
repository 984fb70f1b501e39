// The boss: a crab king, in other colours in every chapter.
#include "gameplay/modes/boss.h"
#include "engine/scene/scenes.h"

#include "content/level/board_pieces.h"
#include "content/specials/effect_parts.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/level/open_level.h"
#include "gameplay/modes/boss_builder.h"

namespace popcove {
namespace {

using namespace fx;

// The left claw hangs from a mirrored joint, so that the same keys raise both.
Clip& Claws(Clip& clip, const Keys<float>& keys) { return clip.Rotate("rightClaw", keys).Rotate("leftClaw", keys); }

// Each track fits a whole number of swings into the same 4 seconds, so the loop closes without a
// jump; keep the counts whole when changing them. The claws don't go through Claws() here, because
// their ranges run opposite ways: one starts at -8 while the other starts at 14. The face turns
// angry for the half second from 3 to 3.5.
Clip Idle() {
  constexpr float kRound = 4;
  Clip clip = Clip()
                  .MoveX("crab", Swing(-7, 7, kRound))
                  .MoveY("body", Swing(0, 5, kRound, 3))
                  .Rotate("legs", Swing(-3, 3, kRound, 6))
                  .Rotate("crown", Swing(-5, 5, kRound, 2))
                  .Rotate("rightClaw", Swing(-8, 14, kRound, 3))
                  .Rotate("leftClaw", Swing(14, -8, kRound, 3))
                  .Picture("face", {{0, "boss/face_idle"}, {3, "boss/face_angry"}, {3.5f, "boss/face_idle"}});
  return clip.Looping();
}

// The squash, tint and crown are back at rest by 0.45 s, so the next clip can take over from a
// neutral pose. The face is not: it stays hurt until another clip sets a picture, as Idle does
// with its first key.
Clip Hit() {
  Clip clip = Clip()
                  .Picture("face", {{0, "boss/face_hurt"}})
                  .Squash("crab", {{0, {1, 1}}, {0.08f, {1.2f, 0.75f}}, {0.25f, {0.92f, 1.1f}}, {0.45f, {1, 1}}})
                  .Tint("body", {{0, Color::Hex(0xff7070)}, {0.45f, kWhite}})
                  .MoveY("crown", {{0, 0}, {0.18f, 36, Ease::OutQuad}, {0.45f, 0, Ease::OutBounce}});
  return Claws(clip, Swing(0, -25, 0.45f, 2));
}

// This ends in a raised pose instead of returning to rest. Conjure picks the claws up at the same
// 25 degrees and the body at nearly the same size, so change the last keys here together with the
// first values there.
Clip WindUp() {
  Clip clip = Clip()
                  .Picture("face", {{0, "boss/face_angry"}})
                  .Squash("crab", {{0, {1, 1}}, {0.12f, {1.1f, 0.88f}}, {0.3f, {1.08f, 1.12f}}});
  return Claws(clip, {{0, 0}, {0.12f, -20}, {0.3f, 25}});
}

// The aura is built inactive, and of the king's clips only this one turns it on. Its turn is
// linear, so that it doesn't slow down at each end of the 1.5 s loop.
Clip Conjure() {
  Clip clip = Clip()
                  .Picture("face", {{0, "boss/face_angry"}})
                  .Active("aura", {{0, true}})
                  .Rotate("aura", {{0, 0}, {1.5f, 180, Ease::Linear}})
                  .Scale("crab", Swing(1.1f, 1.16f, 1.5f, 5))
                  .Rotate("legs", Swing(-6, 6, 1.5f, 8));
  return Claws(clip, Swing(25, 0, 1.5f, 5)).Looping();
}

// The {skin} in a picture's name is filled in from the chosen skin, so skin 3 draws boss/legs_3.
// Both claws sit at the same {60, -20}, but the left one hangs from a joint scaled by -1, which
// puts it at -60. Parts may name a parent that comes further down, as left does with body.
RigDesign CrabKing() {
  RigDesign crab = RigDesign()
                       .Part("aura", "fx/rays", {.scale = {1.5f, 1.5f}, .tint = kDusk, .active = false})
                       .Part("crab")
                       .Part("legs", "boss/legs_{skin}", {.parent = "crab", .at = {0, -36}})
                       .Part("left", "", {.parent = "body", .scale = {-1, 1}})
                       .Part("leftClaw", "boss/claw_{skin}", {.parent = "left", .at = {60, -20}})
                       .Part("rightClaw", "boss/claw_{skin}", {.parent = "body", .at = {60, -20}})
                       .Part("body", "boss/body_{skin}", {.parent = "crab"})
                       .Part("crown", "boss/crown", {.parent = "body", .at = {4, 46}})
                       .Part("face", "boss/face_idle", {.parent = "body"});
  // BuildBoss passes the chapter's number as the skin, so a further chapter needs its own entry
  // here.
  for (const char* chapter : {"1", "2", "3", "4", "5"}) crab.Skin(chapter, chapter);
  return crab.Animation("idle", Idle())
      .Animation("hit", Hit())
      .Animation("casting", WindUp())
      .Animation("casting-loop", Conjure())
      .Animation("dead", Clip().Picture("face", {{0, "boss/face_dead"}}).MoveY("crown", {{0, 0}, {1, 260}}))
      .StartWith("idle");
}
const RigEntry kCrabKing("Rigs/CrabKing", CrabKing());

// What is left of the king once he has spun away: a bang, and his treasure.
Template Farewell() {
  // Debris gives short-lived pieces; the treasure overrides its life, direction and speed, and
  // keeps the rest. Its sizes run from 54 * 0.6 = 32.4 to 54.
  Emitter treasure = Debris("item/gold", 16, 54);
  treasure.life = {0.9f, 1.3f};
  treasure.direction = {20, 160};
  treasure.speed = {250, 620};
  return Template("BossFarewell",
                  OneOff({Flash(kGold, 380), Ring(kWhite, 520), Sparks({kGold, kRose, kWhite}, 30, 1100), treasure}));
}

// Destruction also happens when the whole scene is unloaded, and nothing new may be put into it
// then, hence the check. The farewell is an object of its own at the king's last position, since
// his own object is going.
class LeavesTreasure final : public Component {
  void OnDestroy() override {
    if (!Scenes::IsUnloading()) Instantiate(Farewell(), Position());
  }
};

// Behind the bubbles, so that it never hides one. A layout leaves the cells around it empty.
void BuildBoss(Object& root) {
  // The one string picks both the goal picture and the rig's skin: chapter 2 gives goal/boss_2 and
  // skin 2.
  std::string chapter = std::to_string(InitScript::CurrentChapter());
  root.Tag(kCenterTag);
  root.Add<LeavesTreasure>();
  auto& boss = root.Add<Boss>();
  boss.spriteTop = Sprite("goal/boss_" + chapter);
  boss.bossAnimation = Figure(root, "Rigs/CrabKing", chapter, kBehindBubbles);
  Emitter stars = Sparks({kGold, kWhite}, 22, 800);
  Emitter shock = Ring(kWhite, 330);
  // Both would otherwise go off as soon as the boss appears.
  stars.playOnEnable = shock.playOnEnable = false;
  // hitEffect keeps only the stars. The ring is made a child of the stars' object, so that it can
  // be reached from there.
  boss.hitEffect = Emit(root, stars);
  Emit(boss.hitEffect->Self(), shock);
}
const TemplateEntry kBoss("Specials/Boss", BuildBoss);

const TemplateEntry kBuilder("Specials/CreatorBoss",
                             [](Object& root) { SetUpGridBuilder(root.Add<creatorBossBall>()); });

}  // namespace
}  // namespace popcove
