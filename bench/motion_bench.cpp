// What moving things cost in a frame that is not drawn, as when the level bot plays.
#include <benchmark/benchmark.h>

#include "engine/anim/rig.h"
#include "engine/app/app.h"
#include "engine/particles/particle_system.h"
#include "engine/ports/port.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "platform/files/resource_folders.h"
#include "platform/services/headless_services.h"

namespace popcove {
namespace {

// Registered under the name by which AddRig asks for it, so the two strings must match.
const RigEntry kSwayer(
    "Rigs/BenchSwayer",
    RigDesign().Part("body").Animation("sway", Clip().Rotate("body", Swing(0, 10, 1)).Looping()).StartWith("sway"));

// The benchmark library may call this several times while it settles on an iteration count, so
// each call builds its own movers and unloads them at the end.
void UndrawnFrame(benchmark::State& state, int count, void (*animate)(Object&)) {
  platform::ResourceFolders resources;
  Plug<ResourceFiles>(&resources);
  platform::HeadlessServices services;
  for (int i = 0; i < count; ++i) animate(Object::Create("Mover"));
  for (auto _ : state) App::Frame();
  World::Get().UnloadEverything();
}

// Loops forever, so that the tween is still running however many frames are timed.
void Sway(Object& object) { Tweens::Move(object, {1, 1}, 1).Loops(Tween::kForever, Loop::Yoyo); }
void AddRig(Object& object) { object.Add<Rig>("Rigs/BenchSwayer"); }
void AddFountain(Object& object) { object.Add<ParticleSystem>(Emitter{.rate = 50, .loops = true, .life = 1}); }

BENCHMARK_CAPTURE(UndrawnFrame, 200_tweens, 200, Sway)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndrawnFrame, 50_rigs, 50, AddRig)->Unit(benchmark::kMicrosecond);
// Each of the 20 fountains emits 50 particles a second that live for 1 second, so about 1000 are
// alive once the first second has been played.
BENCHMARK_CAPTURE(UndrawnFrame, 1000_particles, 20, AddFountain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace popcove
