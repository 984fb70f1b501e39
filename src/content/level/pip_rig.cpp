// Pip, the heroine. Her skins are the costumes' item ids, and she stands on the rig's origin.
#include "engine/anim/rig_design.h"

namespace popcove {
namespace {

// Clips swap these through the "eyes" part. kOpen is also the picture that the rig gives that
// part, so a clip that ends on kOpen leaves her as she was designed.
constexpr const char* kOpen = "pip/eyes_open";
constexpr const char* kClosed = "pip/eyes_closed";
constexpr const char* kHappy = "pip/eyes_happy";
constexpr const char* kSad = "pip/eyes_sad";

// Both wings, by how far they are raised.
Clip Wings(Keys<float> raised) {
  // The wings mirror each other, so one set of keys serves both: raised to 95, the far wing turns
  // to 95 and the near one to -95. The keys come in by value, and the far wing must have had its
  // own before the loop turns the signs.
  Clip clip;
  clip.Rotate("farWing", raised);
  for (auto& key : raised) key.value = -key.value;
  return clip.Rotate("nearWing", raised);
}

// The tracks share kLength, and those with explicit keys end on the values they began with, so the
// loop closes without a jump. She blinks once at 1.8 s, then twice in quick succession from 4.7 s.
// A blink is a pair of keys about a tenth of a second apart, closed and then open.
Clip Stand() {
  constexpr float kLength = 6;
  return Wings(Swing(0, 6, kLength, 3))
      .ScaleY("body", Swing(1, 1.035f, kLength, 3))
      .Rotate("head", {{0, 0}, {1.6f, 4}, {3, 3}, {4.4f, -3}, {kLength, 0}})
      .Rotate("crest", Swing(-4, 5, kLength, 4))
      .Rotate("tail", Swing(0, 7, kLength, 2))
      .Picture("eyes", {{0, kOpen},
                        {1.8f, kClosed},
                        {1.92f, kOpen},
                        {4.7f, kClosed},
                        {4.8f, kOpen},
                        {4.98f, kClosed},
                        {5.08f, kOpen}})
      .Looping();
}

// She flutters in from the left, hovers and lands.
Clip Enter() {
  // The flight overshoots to x = 24 at 1.3 s and settles back. Height reaches 0 at 2 s, which is
  // also the squash's first key, so she flattens just as she touches the ground. Move the landing
  // and the squash together.
  return Wings(Swing(10, 95, 2, 8))
      .MoveX("root", {{0, -520}, {1.3f, 24, Ease::OutSine}, {1.9f, 0}})
      .MoveY("root", {{0, 380}, {0.8f, 110}, {1.4f, 160}, {2, 0, Ease::InQuad}})
      .Rotate("root", {{0, -22}, {1.3f, 6}, {1.9f, 0}})
      .Squash("root", {{2, {1, 1}}, {2.1f, {1.12f, 0.86f}, Ease::OutQuad}, {2.4f, {1, 1}, Ease::OutBack}})
      .Picture("eyes", {{0, kOpen}, {1.9f, kHappy}})
      .Then("stand");
}

// The parts end in the pose that "stand" begins with, so the change doesn't show. The clip also
// serves "enter2" and Greet, which add tracks of their own to it.
Clip Wave() {
  return Clip()
      .Rotate("farWing", {{0, 0}, {0.25f, 100}, {0.45f, 65}, {0.65f, 100}, {0.85f, 65}, {1.05f, 100}, {1.4f, 0}})
      .Rotate("head", Swing(0, 9, 1.4f))
      .ScaleY("jaw", Swing(1, 2, 1.4f))
      .Picture("eyes", {{0, kOpen}, {0.2f, kHappy}, {1.2f, kOpen}})
      .Then("stand");
}

// A quick kick that is over in 0.55 s. She is stretched while she rises, and widest at 0.32 s,
// just after the root is down again at 0.28 s. The eyes have no key here.
Clip Shot() {
  return Clip()
      .Rotate("farWing", {{0, 0}, {0.09f, 100, Ease::OutQuad}, {0.3f, 85}, {0.55f, 0}})
      .Rotate("nearWing", Swing(0, -28, 0.45f))
      .MoveY("root", {{0, 0}, {0.13f, 16, Ease::OutQuad}, {0.28f, 0, Ease::InQuad}})
      .Squash("root", {{0, {1, 1}}, {0.1f, {0.96f, 1.05f}}, {0.32f, {1.05f, 0.95f}}, {0.5f, {1, 1}}})
      .Rotate("head", Swing(0, 10, 0.55f))
      .ScaleY("jaw", Swing(1, 1.9f, 0.45f))
      .Then("stand");
}

Clip Lose() {
  // Sinks from rest to low within 0.5 s, stays there until 3.5 s and is back at 4 s. Rest is 0 for
  // turns and moves but 1 for a scale, which is why it is passed in. The head's turn has keys of
  // its own, as it shakes during the hold.
  auto slump = [](float rest, float low) -> Keys<float> { return {{0, rest}, {0.5f, low}, {3.5f, low}, {4, rest}}; };
  return Wings(slump(0, -14))
      .ScaleY("body", slump(1, 0.93f))
      .MoveY("head", slump(0, -7))
      .Rotate("crest", slump(0, 32))
      .Rotate("tail", slump(0, 16))
      .Rotate("head", {{0, 0}, {0.5f, -11}, {1, -4}, {1.5f, -11}, {2, -4}, {2.5f, -10}, {4, 0}})
      .Picture("eyes", {{0, kSad}})
      .Then("stand");
}

// The head holds at 12, then at -10. The blink at 0.85 s falls into the turn between them, which
// runs from 0.7 to 1.1 s.
Clip LookAround() {
  return Clip()
      .Rotate("head", {{0, 0}, {0.3f, 12}, {0.7f, 12}, {1.1f, -10}, {1.5f, -10}, {1.8f, 0}})
      .Rotate("tail", Swing(0, 14, 1.8f, 4))
      .Picture("eyes", {{0, kOpen}, {0.85f, kClosed}, {0.97f, kOpen}})
      .Then("stand");
}

// Times are shares of the whole, so a hop keeps its rhythm at any length. With 0.8 s she crouches
// until 0.096 s, leaves the ground at 0.12 s, is highest at 0.44 s and lands at 0.76 s. What
// follows is left to the caller: "idle3" goes on to "stand", while "victory1" loops.
Clip Hop(float height, float seconds) {
  return Wings(Swing(15, 100, seconds, 2))
      .MoveY("root",
             {{0.15f * seconds, 0}, {0.55f * seconds, height, Ease::OutQuad}, {0.95f * seconds, 0, Ease::InQuad}})
      .Squash("root",
              {{0, {1, 1}}, {0.12f * seconds, {1.1f, 0.88f}}, {0.35f * seconds, {0.95f, 1.07f}}, {seconds, {1, 1}}})
      .ScaleY("jaw", Swing(1.4f, 2.1f, seconds))
      .Picture("eyes", {{0, kHappy}});
}

// The wings don't go through Wings, because here they take turns: the far one starts low at 20
// while the near one starts high at -100. The root hops twice for each sway from side to side.
Clip Dance() {
  constexpr float kLength = 0.9f;
  return Clip()
      .Rotate("root", Swing(-9, 9, kLength))
      .MoveY("root", Swing(0, 22, kLength, 2))
      .Rotate("farWing", Swing(20, 100, kLength))
      .Rotate("nearWing", Swing(-100, -20, kLength))
      .Rotate("head", Swing(8, -8, kLength))
      .ScaleY("jaw", Swing(1.5f, 2.1f, kLength, 2))
      .Picture("eyes", {{0, kHappy}})
      .Looping();
}

// On popups she keeps one mood for as long as they are open.
Clip Greet() {
  // Wave's own keys end at 1.4 s, so in each round of 3 s she waves once and then only breathes,
  // with crest and tail still moving.
  constexpr float kLength = 3;
  return Wave()
      .ScaleY("body", Swing(1, 1.035f, kLength, 2))
      .Rotate("crest", Swing(-5, 5, kLength, 2))
      .Rotate("tail", Swing(0, 8, kLength, 2))
      .Looping();
}

// One breath: the body swells until 1.1 s and sinks by 1.7 s, with the crest following a moment
// later. First and last keys are equal so that the loop is smooth, and the single wing key lets
// the wings hang throughout.
Clip Sigh() {
  constexpr float kLength = 3.2f;
  return Wings({{0, -10}})
      .ScaleY("body", {{0, 0.96f}, {1.1f, 1.03f}, {1.7f, 0.93f}, {kLength, 0.96f}})
      .Rotate("head", {{0, -7}, {1.1f, -1}, {1.7f, -12}, {kLength, -7}})
      .Rotate("crest", {{0, 22}, {1.1f, 10}, {1.8f, 32}, {kLength, 22}})
      .Picture("eyes", {{0, kSad}, {1.4f, kClosed}, {1.52f, kSad}})
      .Looping();
}

// Clips find the parts by these names, so a renamed part must be renamed in the clips too. The
// list isn't ordered by parentage: tail and far wing come before the body they hang from, and the
// crest before the head. "stand" has to stay, since the rig starts with it and the passing clips
// return to it.
const RigEntry kPip("Rigs/Pip",
                    RigDesign()
                        .Part("root")
                        .Part("tail", "pip/tail", {.parent = "body", .at = {-32, 10}})
                        .Part("nearFoot", "pip/foot", {.parent = "root", .at = {-14, 18}})
                        .Part("farFoot", "pip/foot", {.parent = "root", .at = {18, 18}})
                        .Part("farWing", "pip/wing_right", {.parent = "body", .at = {38, 54}})
                        .Part("body", "pip/body", {.parent = "root", .at = {0, 24}})
                        .Part("costume", "pip/neck_{skin}", {.parent = "body"})
                        .Part("nearWing", "pip/wing_left", {.parent = "body", .at = {-34, 52}})
                        .Part("crest", "pip/crest", {.parent = "head", .at = {0, 84}})
                        .Part("head", "pip/head", {.parent = "body", .at = {4, 64}})
                        .Part("eyes", kOpen, {.parent = "head", .at = {8, 43}})
                        .Part("jaw", "pip/beak_lower", {.parent = "head", .at = {10, 24}, .scale = {1, 0.65f}})
                        .Part("beak", "pip/beak_upper", {.parent = "head", .at = {8, 32}})
                        .Part("hat", "pip/hat_{skin}", {.parent = "head", .at = {0, 84}})
                        .Skin("201", "201", {{"hat", ""}})
                        .Skin("202", "202", {{"crest", ""}})
                        .Skin("203", "203")
                        .Skin("204", "204", {{"crest", ""}})
                        .Animation("stand", Stand())
                        .Animation("enter", Enter())
                        .Animation("enter2", Wave().Scale("root", {{0, 0.3f}, {0.35f, 1, Ease::OutBack}}))
                        .Animation("shot", Shot())
                        .Animation("lose", Lose())
                        .Animation("idle1", Wave())
                        .Animation("idle2", LookAround())
                        .Animation("idle3", Hop(40, 0.7f).Then("stand"))
                        .Animation("victory1", Hop(85, 0.8f).Looping())
                        .Animation("victory2", Dance())
                        .Animation("win", Dance())
                        .Animation("greet", Greet())
                        .Animation("sigh", Sigh())
                        .StartWith("stand"));

}  // namespace
}  // namespace popcove
