// The pets: birds, and fish in the second chapter. Their skins are named after the bubbles' colours.
#include "gameplay/effects/pets.h"

#include "content/level/draw_orders.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/bubble/ball.h"

namespace popcove {
namespace {

// `skin` is the name by which a colour is asked for, and `art` is the ending of its picture files.
struct PetColor {
  const char* skin;
  const char* art;
};

constexpr PetColor kPetColors[] = {{"BLUE", "blue"},     {"GREEN", "green"},   {"RED", "red"},
                                   {"VIOLET", "violet"}, {"YELLOW", "yellow"}, {"ORANGE", "orange"}};
constexpr const char* kBirdRig = "Rigs/Bird";
// The fish is registered under this path, so whatever asks for it must use the same string.
constexpr const char* kFishRig = "Replace/Target/CubTarget_2";

// A clip in which the wings or the tail beat so hard (from 0 to 1), so many times.
using Beating = Clip (*)(float strength, float seconds, int count);

// Both wings get the same keys, because the other wing hangs on a mirrored part and so beats the
// opposite way. The idle strength of 0.3 raises them by 21 degrees, and full strength by 70.
Clip Flapping(float strength, float seconds, int count) {
  Keys<float> raised = Swing(0, 70 * strength, seconds, count);
  return Clip().Rotate("wing", raised).Rotate("otherWing", raised);
}

// The tail swings to both sides of its rest, by 8.4 degrees when idle and 28 at full strength.
Clip Swimming(float strength, float seconds, int count) {
  return Clip().Rotate("tail", Swing(-28 * strength, 28 * strength, seconds, count));
}

// Gives a bird or a fish the same skins and animations, with `beat` as the one difference. The
// design must have parts named "root" and "lids", besides those that its beat moves. Each
// animation passes its own length to the beat, so that the wings keep moving to its end: 12 beats
// in the 1.9 seconds of "flyaway", for example. The blink in "idle" lasts 0.14 seconds.
RigDesign WithPetLife(RigDesign design, Beating beat) {
  for (const PetColor& color : kPetColors) design.Skin(color.skin, color.art);
  return design.Skin("COLOR", "color")
      .Animation("idle", beat(0.3f, 3.6f, 4)
                             .MoveY("root", Swing(-1.5f, 2, 3.6f, 2))
                             .Rotate("root", Swing(-5, 5, 3.6f))
                             .Active("lids", {{0, false}, {2.4f, true}, {2.54f, false}})
                             .Looping())
      .Animation("flyaway", beat(1, 1.9f, 12)
                                .Scale("root", {{0, 0.6f}, {0.3f, 1.2f, Ease::OutBack}})
                                .MoveY("root", {{0, 0}, {0.45f, -45}, {1.9f, 900, Ease::InQuad}})
                                .MoveX("root", {{0.3f, 0}, {0.9f, -50}, {1.9f, 330, Ease::InSine}})
                                .Rotate("root", {{0.3f, 0}, {0.7f, 10}, {1.4f, -18}})
                                .GroupAlpha("root", {{1.6f, 1}, {1.9f, 0}}))
      .Animation("flyin", beat(1, 0.6f, 4)
                              .Move("root", {{0, {-160, 420}}, {0.6f, {0, 0}, Ease::OutCubic}})
                              .GroupAlpha("root", {{0, 0}, {0.15f, 1}}))
      .Animation("stand", beat(0.8f, 0.5f, 2).MoveY("root", Swing(0, 12, 0.5f)).Looping())
      .StartWith("idle");
}

// "mirror" has no picture. It flips whatever hangs on it, so one wing picture and one offset serve
// both sides.
const RigEntry kBird(kBirdRig,
                     WithPetLife(RigDesign()
                                     .Part("root")
                                     .Part("mirror", "", {.parent = "root", .scale = {-1, 1}})
                                     .Part("wing", "pet/bird_wing_{skin}", {.parent = "root", .at = {20, -2}})
                                     .Part("otherWing", "pet/bird_wing_{skin}", {.parent = "mirror", .at = {20, -2}})
                                     .Part("body", "pet/bird_body_{skin}", {.parent = "root"})
                                     .Part("lids", "pet/bird_blink_{skin}", {.parent = "root", .active = false}),
                                 Flapping));

// The tail is attached 18 units left of the middle, so it swings from its root at the body's end.
const RigEntry kFish(kFishRig,
                     WithPetLife(RigDesign()
                                     .Part("root")
                                     .Part("tail", "pet/fish_tail_{skin}", {.parent = "root", .at = {-18, 0}})
                                     .Part("body", "pet/fish_body_{skin}", {.parent = "root"})
                                     .Part("lids", "pet/fish_blink_{skin}", {.parent = "root", .active = false}),
                                 Swimming));

void BuildCagedPet(Object& root, const PetColor& color) {
  root.Add<SortingGroup>().Order(Ball::kOverlayOrder);
  Object& cage = root.AddChild("Cage");
  cage.Add<SpriteRenderer>(std::string("bubble/cage_") + color.art);
  // Paler than a plain bubble, so that the pet stands out against it.
  Object& light = cage.AddChild("Light");
  light.LocalScale(0.75f);
  light.Add<SpriteRenderer>("fx/glow");
  Object& pet = cage.AddChild("Pet", {0, -0.02f});
  pet.LocalScale(0.8f);
  // Each at a pace of its own, so that they do not blink in chorus.
  pet.Add<Rig>(kBirdRig, color.skin).Speed(Random::Cosmetic().Between(0.8f, 1.25f));
  // Every caged pet starts with the bird rig, and its colour is kept here under the same name as
  // the rig's skin.
  pet.Add<ReplaceCubTarget>().color = color.skin;
  cage.AddChild("Front").Add<SpriteRenderer>("bubble/cage_front");
  cage.AddChild("Frame").Add<SpriteRenderer>("pet_frame");
  // A rattle that dies down, from 14 degrees through -12, 8 and -4 to rest. It moves Cage, which
  // holds the pet, the light and the bars, so they sway as one while the root stays where it is.
  root.Add<ClipPlayer>().AddClip(
      "animal_idle", Clip()
                         .Rotate("Cage", {{0, 0}, {0.12f, 14}, {0.3f, -12}, {0.48f, 8}, {0.64f, -4}, {0.8f, 0}})
                         .Scale("Cage", Swing(1, 1.1f, 0.8f)));
}

// It flies off and is gone, unless it is given something else to play.
void BuildFreedPet(Object& root, const char* design) {
  root.LocalScale(1.2f);
  auto& rig = root.Add<Rig>(design);
  rig.Layer(SortingLayer::UI);
  rig.Order(kFreedPetOrder);
  // Replaces the "idle" that the rig starts with. The pet has faded out completely by 1.9 seconds,
  // when the animation ends, so its removal is not seen.
  rig.Play("flyaway", {&root, [&root] { root.Destroy(); }});
}

const TemplateEntry kFreedBird("Level/FreedBird", [](Object& root) { BuildFreedPet(root, kBirdRig); });
const TemplateEntry kFreedFish("Level/FreedFish", [](Object& root) { BuildFreedPet(root, kFishRig); });

// The value is of no interest: setting it runs the loop once at startup, which registers a
// template for each colour, from "Level/Pet_BLUE" to "Level/Pet_ORANGE".
[[maybe_unused]] const bool kCagedPets = [] {
  for (const PetColor& color : kPetColors) {
    // The builder keeps a reference to its colour and runs much later. That works because the loop
    // variable refers to an element of kPetColors, which lives as long as the program. A copy made
    // inside the loop would be gone by then.
    TemplateEntry(std::string("Level/Pet_") + color.skin, [&color](Object& root) { BuildCagedPet(root, color); });
  }
  return true;
}();

}  // namespace
}  // namespace popcove
