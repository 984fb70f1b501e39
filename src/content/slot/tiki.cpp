/*
 * Designs the slot machine's tiki as two rigs, a head and a mouth, out of named parts and clips
 * that move them. Both have the animations idle, spin, win, jackpot and miss, with lengths from
 * the same constants, so the two stay in step when they are given the same name at the same time.
 * Idle loops and the others lead back to it. Clips find their parts by name, so the small
 * functions that make names are used both where parts are created and where they are moved.
 */
#include "content/slot/tiki.h"

#include <fmt/core.h>

#include <array>

#include "engine/anim/rig_design.h"

namespace popcove::tiki {
namespace {

constexpr float kIdleTime = 4.8f;
constexpr float kSpinTime = 1.5f;
constexpr float kWinTime = 1.2f;
constexpr float kJackpotTime = 2.4f;
constexpr float kMissTime = 1.2f;

// The head

constexpr float kLeverLength = 126;

// `lean` is the angle from upright in degrees. It also goes into the part's name, so no two plumes
// may have the same one.
struct Plume {
  const char* tone;
  float lean;
  float scale;
};

// Back to front. Each but the upright one has a twin on the other side.
constexpr std::array<Plume, 5> kPlumes{
    {{"green", 68, 0.9f}, {"teal", 50, 0.92f}, {"green", 33, 0.92f}, {"yellow", 17, 0.9f}, {"pink", 0, 0.94f}}};
constexpr std::array<float, 2> kSides{-1, 1};

std::string Of(std::string_view part, float side) { return fmt::format("{}{}", part, side < 0 ? "Left" : "Right"); }
std::string PlumeName(const Plume& plume, float side) { return Of(fmt::format("plume{}", plume.lean), side); }

// The upright plume is visited for the right side only, so five entries make nine plumes. The
// order is that of the table, which Head relies on to stack them from back to front.
void ForEachPlume(auto visit) {
  for (const Plume& plume : kPlumes) {
    for (float side : kSides) {
      if (plume.lean > 0 || side > 0) visit(plume, side);
    }
  }
}

// What goes on in every mood: the plumes fan out and back `beats` times, and the torches flicker.
Clip Alive(float seconds, int beats, float fan) {
  Clip clip;
  // The turn has the same sign as the plume's own lean, so a positive `fan` opens the crown and a
  // negative one closes it. At 0.05 the outermost plume turns by 68 * 0.05 = 3.4 degrees, while
  // the upright one only stretches.
  ForEachPlume([&](const Plume& plume, float side) {
    clip.Rotate(PlumeName(plume, side), Swing(0, -side * plume.lean * fan, seconds, beats))
        .ScaleY(PlumeName(plume, side), Swing(1, 1 + fan / 2, seconds, beats));
  });
  // Rounding down gives whole swings, so that a looping clip ends where it began. For 4.8 seconds
  // this is 14: the left flame stretches 14 times and tilts 8 times, the right one 15 and 7, so
  // they do not move alike.
  const int flickers = static_cast<int>(seconds * 3);
  for (float side : kSides) {
    clip.ScaleY(Of("flame", side), Swing(0.92f, 1.14f, seconds, flickers + (side > 0)))
        .Rotate(Of("flame", side), Swing(-5, 5, seconds, flickers / 2 + (side < 0)));
  }
  return clip;
}

// One expression for both sides of the face. `gaze` and `browLift` are offsets from the parts'
// resting places, and `eyesOpen` is a vertical scale with 1 as the normal eye.
struct Face {
  Keys<Vec2> gaze;
  Keys<float> eyesOpen;
  Keys<float> browLift;
};

// Opening and closing scales the socket and not the eye, because eye and pupil both hang on the
// socket and are squashed together.
Clip Wearing(Clip clip, const Face& face) {
  for (float side : kSides) {
    clip.Move(Of("pupil", side), face.gaze)
        .ScaleY(Of("socket", side), face.eyesOpen)
        .MoveY(Of("brow", side), face.browLift);
  }
  return clip;
}

// It glances to one side, then to the other, and blinks once at 4 seconds. Each track ends at the
// value it began with, so the loop has no jump.
Clip Idle() {
  const Face face{
      .gaze = {{0.8f, {}}, {1.1f, {-18, -4}}, {1.9f, {-18, -4}}, {2.3f, {18, -4}}, {3, {18, -4}}, {3.3f, {}}},
      .eyesOpen = {{3.9f, 1}, {4, 0.08f}, {4.15f, 1}},
      .browLift = Swing(0, 5, kIdleTime, 2)};
  return Wearing(Alive(kIdleTime, 2, 0.05f), face).Looping();
}

// It watches each reel stop in turn.
Clip Spin() {
  const Face face{
      .gaze = {{0, {}}, {0.3f, {-22, -14}}, {0.8f, {-22, -14}}, {0.9f, {0, -16}}, {1.1f, {0, -16}}, {1.2f, {22, -14}}},
      .eyesOpen = {{0, 1}, {0.2f, 1.08f}},
      .browLift = {{0, 0}, {0.2f, 14, Ease::OutBack}}};
  // Down in 0.16 seconds and back with a slight overshoot by 0.55. Lever and knob share this
  // timing, or the knob would come off the lever.
  auto pull = [](float rest, float pulled) {
    return Keys<float>{{0, rest}, {0.16f, pulled, Ease::OutQuad}, {0.55f, rest, Ease::OutBack}};
  };
  // A negative scale flips the lever to point down at 0.7 of its length. The knob has to follow
  // its tip: from 126 above the base it moves by -1.7 * 126, about -214, and ends 88 below, which
  // is 0.7 * 126.
  return Wearing(Alive(kSpinTime, 6, 0.06f), face)
      .ScaleY("lever", pull(1, -0.7f))
      .MoveY("knob", pull(0, -1.7f * kLeverLength))
      .Scale("knob", pull(1, 1.2f))
      .Then("idle");
}

// Win and jackpot differ only in these three numbers. `fan` also sets how far the torches swell:
// to 1.3 for a win at 0.1 and to 1.6 for the jackpot at 0.2.
Clip Cheer(float seconds, int beats, float fan) {
  const Face face{
      .gaze = {{0, {}}}, .eyesOpen = Swing(1, 1.14f, seconds, beats), .browLift = Swing(2, 20, seconds, beats)};
  Clip clip = Wearing(Alive(seconds, beats, fan), face);
  for (float side : kSides) {
    clip.Scale(Of("pupil", side), Swing(1, 1.25f, seconds, beats))
        .Scale(Of("torch", side), {{0, 1}, {0.2f, 1 + 3 * fan, Ease::OutBack}, {seconds, 1, Ease::InQuad}});
  }
  return clip.Then("idle");
}

Clip Shrug() {
  const Face face{.gaze = {{0, {}}, {0.3f, {-16, 6}}, {0.6f, {16, 6}}, {kMissTime, {}}},
                  .eyesOpen = {{0, 1}, {0.2f, 0.6f}, {0.9f, 0.6f}, {kMissTime, 1}},
                  .browLift = {{0, 0}, {0.2f, -12}, {0.9f, -12}, {kMissTime, 0}}};
  // The negative fan folds the plumes inwards, the outermost by about 9.5 degrees, so the crown
  // droops where it would spread in a cheer.
  return Wearing(Alive(kMissTime, 1, -0.14f), face).Then("idle");
}

// Parts are listed from back to front: plumes and torches, the lever with its hub and knob, then
// the head, and the face on top.
RigDesign Head() {
  RigDesign design;
  ForEachPlume([&design](const Plume& plume, float side) {
    design.Part(PlumeName(plume, side), fmt::format("slot/plume_{}", plume.tone),
                {.at = {side * plume.lean * 1.1f, 305}, .rotation = -side * plume.lean, .scale = {1, plume.scale}});
  });
  for (float side : kSides) {
    design.Part(Of("torch", side), {}, {.at = {side * kTorch.x, kTorch.y}})
        .Part(Of("flame", side), "slot/flame", {.parent = Of("torch", side)});
  }
  design.Part("lever", "slot/lever", {.at = kLever})
      .Part("hub", "slot/hub", {.at = kLever - Vec2{14, 0}})
      .Part("knob", "slot/knob", {.at = kLever + Vec2{0, kLeverLength}})
      .Part("head", "slot/head");
  for (float side : kSides) {
    // The socket has no picture; it is there to carry the eye and the pupil. The left eye is
    // mirrored by its scale of -1, and for that reason the pupil hangs on the socket and not on
    // the eye: otherwise the same gaze would send the two pupils in opposite directions.
    design.Part(Of("socket", side), {}, {.at = {side * 122, 163}})
        .Part(Of("eye", side), "slot/eye", {.parent = Of("socket", side), .scale = {side, 1}})
        .Part(Of("pupil", side), "slot/pupil", {.parent = Of("socket", side), .at = {-side * 4, 0}})
        .Part(Of("brow", side), "slot/brow", {.at = {side * 122, 232}, .scale = {side, 1}});
  }
  return design.Animation("idle", Idle())
      .Animation("spin", Spin())
      .Animation("win", Cheer(kWinTime, 2, 0.1f))
      .Animation("jackpot", Cheer(kJackpotTime, 6, 0.2f))
      .Animation("miss", Shrug())
      .StartWith("idle");
}

// The mouth

constexpr int kCircuits = 3;  // the bulbs are wired in turn to this many

// Clockwise round the lips. The payline's pointers take the middle of each side.
std::vector<Vec2> BulbPlaces() {
  std::vector<Vec2> places;
  // The second pass turns the first by half a circle: the top row becomes the bottom one, run from
  // right to left, and the right side becomes the left, run upwards. That makes 2 * 13 = 26
  // places. The order matters, since neighbours in the list go to successive circuits.
  for (float side : {1.0f, -1.0f}) {
    for (float x : {-180.0f, -120.0f, -60.0f, 0.0f, 60.0f, 120.0f, 180.0f}) places.push_back(Vec2{x, 201} * side);
    for (Vec2 place : {Vec2{231, 176}, {243, 118}, {243, 60}, {243, -60}, {243, -118}, {231, -176}}) {
      places.push_back(place * side);
    }
  }
  return places;
}

std::string Circuit(int index) { return fmt::format("circuit{}", index % kCircuits); }

// The circuits light up one after another, so that the light runs round the lips.
Clip Chase(float seconds, int laps) {
  Clip clip;
  // Idle makes 4 laps in 4.8 seconds, so 12 steps of 0.4 seconds; spin makes 6 laps in 1.5
  // seconds, so 18 steps of about 0.08. The keys include the last step, which is a multiple of
  // kCircuits and so lights the same circuit as step 0. That lets the clip loop without a jump.
  const int steps = laps * kCircuits;
  for (int circuit = 0; circuit < kCircuits; ++circuit) {
    Keys<float> keys;
    for (int step = 0; step <= steps; ++step) {
      keys.push_back(
          {seconds * static_cast<float>(step) / static_cast<float>(steps), step % kCircuits == circuit ? 1.0f : 0.12f});
    }
    clip.GroupAlpha(Circuit(circuit), std::move(keys));
  }
  return clip;
}

// Here all circuits get the same keys, so the bulbs blink together instead of in turn.
Clip Flash(float seconds, int count, float brightest) {
  Clip clip;
  for (int circuit = 0; circuit < kCircuits; ++circuit) {
    clip.GroupAlpha(Circuit(circuit), Swing(0.1f, brightest, seconds, count));
  }
  return clip.Then("idle");
}

// Flash has already set the return to idle, so only the payline's pulse is added, in time with the
// bulbs.
Clip Celebrate(float seconds, int count) {
  return Flash(seconds, count, 1).Scale("payline", Swing(1, 1.04f, seconds, count));
}

RigDesign Mouth() {
  RigDesign design;
  design.Part("lips", "slot/mouth").Part("payline", "slot/payline");
  // The circuits are parts without a picture, made before the lights that name them as parents.
  // Fading one circuit fades all of its lights.
  for (int circuit = 0; circuit < kCircuits; ++circuit) design.Part(Circuit(circuit));
  int index = 0;
  for (Vec2 place : BulbPlaces()) {
    // The dark bulb stands on its own and stays visible; only the light on it follows its circuit.
    // The circuits sit at the origin, so the same place serves both.
    design.Part(fmt::format("bulb{}", index), "slot/bulb", {.at = place})
        .Part(fmt::format("light{}", index), "slot/bulb_lit", {.parent = Circuit(index), .at = place});
    ++index;
  }
  return design.Animation("idle", Chase(kIdleTime, 4).Looping())
      .Animation("spin", Chase(kSpinTime, 6).Then("idle"))
      .Animation("win", Celebrate(kWinTime, 2))
      .Animation("jackpot", Celebrate(kJackpotTime, 6))
      .Animation("miss", Flash(kMissTime, 1, 0.2f))
      .StartWith("idle");
}

const RigEntry kHead(kHeadRig, Head());
const RigEntry kLips(kMouthRig, Mouth());

}  // namespace
}  // namespace popcove::tiki
