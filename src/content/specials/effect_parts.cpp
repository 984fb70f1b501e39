/*
 * Makes the particle effects and figures that the boss, the climber, the ghosts, the boosters'
 * controls and the power bubbles share. Ring, Flash, Sparks, Debris and Glitter only return
 * settings, so a caller can still change them before anything exists. Emit turns such settings
 * into a particle system on a new child, and OneOff bundles several under a root that removes
 * itself.
 */
#include "content/specials/effect_parts.h"

namespace popcove::fx {

ParticleSystem& Emit(Object& parent, Emitter emitter, std::string name) {
  auto& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(emitter));
  particles.Layer(SortingLayer::Foreground);
  return particles;
}

Template::Builder OneOff(std::vector<Emitter> emitters) {
  // The list is moved into the builder, which may run long after OneOff has returned, and more
  // than once. Emit therefore gets a copy of each emitter and the list stays whole.
  return [emitters = std::move(emitters)](Object& root) {
    // This emitter names nothing to draw. It is on the root for its whenDone, because destroying
    // the root takes the children of all the others along.
    root.Add<ParticleSystem>(Emitter{.duration = 0.1f, .whenDone = Emitter::WhenDone::Destroy});
    for (const Emitter& emitter : emitters) Emit(root, emitter);
  };
}

Rig& Figure(Object& object, std::string_view design, std::string_view skin, int order) {
  Rig& rig = object.Add<Rig>(design, skin);
  rig.Order(order);
  return rig;
}

// The ring opens fast and then slows: one of size 520 starts at 104 and ends at 520.
Emitter Ring(Color color, float size) {
  return {.pictures = {"fx/ring"},
          .burst = 1,
          .life = 0.4f,
          .size = size,
          .sizeOverLife = {0.2f, 0.75f, 0.95f, 1},
          .colors = {color}};
}

Emitter Flash(Color color, float size) {
  return {.pictures = {"fx/flash"},
          .burst = 1,
          .life = 0.25f,
          .size = size,
          .sizeOverLife = {0.5f, 1, 0.8f},
          .rotation = {0, 90},
          .colors = {color}};
}

// The speed is that of the fastest spark, and the slowest has half of it.
Emitter Sparks(std::vector<Color> colors, int count, float speed) {
  return {.pictures = {"fx/spark", "fx/star"},
          .burst = count,
          .life = {0.3f, 0.48f},
          .speed = {speed / 2, speed},
          .drag = 3,
          .size = {18, 38},
          .sizeOverLife = {1, 1, 0.2f},
          .spin = {-240, 240},
          .colors = std::move(colors)};
}

Emitter Debris(std::string picture, int count, float size) {
  return {.pictures = {std::move(picture)},
          .burst = count,
          .life = {0.45f, 0.7f},
          .radius = 16,
          .speed = {120, 320},
          .gravity = 1000,
          .size = {size * 0.6f, size},
          .rotation = {0, 360},
          .spin = {-400, 400}};
}

Emitter Glitter(std::vector<Color> colors, float rate, float radius) {
  return {.pictures = {"fx/spark"},
          .rate = rate,
          .loops = true,
          .life = {0.35f, 0.6f},
          .radius = {radius / 2, radius},
          .speed = {10, 40},
          .size = {14, 28},
          .sizeOverLife = {0.3f, 1, 0.2f},
          .colors = std::move(colors),
          .worldSpace = true};
}

}  // namespace popcove::fx
