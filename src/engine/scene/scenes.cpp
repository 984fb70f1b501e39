/*
 * Files scene builders by name and switches between them. A request only leaves a pending load in
 * the shared state; Advance, called once per step, raises its progress and activates it once that
 * is allowed. Activation unloads the old scene, runs the new builder under the scene root and then
 * tells the listeners.
 */
#include "engine/scene/scenes.h"

#include "engine/base/catalog.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

// Scenes are built in code and in one go, so a load's progress only paces whoever shows it.
constexpr float kProgressPerFrame = 0.06f;

struct FiledScene {
  int buildIndex;
  Template::Builder build;
};

struct SceneState {
  std::string name;
  int buildIndex = -1;
  std::shared_ptr<SceneLoad> pending;
  Event<const std::string&> onLoaded;
};

SceneState& State() { return Immortal<SceneState>(); }

void Activate(const std::string& name) {
  const FiledScene* scene = Catalog<FiledScene>::Find(name);
  if (!scene) return Log::MissingResource("scene", name);
  World& world = World::Get();
  // Until this returns, ActiveName and ActiveIndex still answer for the old scene.
  world.UnloadScene();
  State().name = name;
  State().buildIndex = scene->buildIndex;
  world.Construct(world.SceneRoot(), scene->build);
  State().onLoaded.Raise(name);
}

}  // namespace

SceneEntry::SceneEntry(std::string name, int buildIndex, Template::Builder build) {
  Catalog<FiledScene>::Add(std::move(name), {buildIndex, std::move(build)});
}

void Scenes::Load(std::string name) { LoadHeldBack(std::move(name))->AllowActivation(); }

std::shared_ptr<SceneLoad> Scenes::LoadHeldBack(std::string name) {
  return State().pending = std::make_shared<SceneLoad>(std::move(name));
}

const std::string& Scenes::ActiveName() { return State().name; }
int Scenes::ActiveIndex() { return State().buildIndex; }
bool Scenes::IsUnloading() { return World::Get().IsUnloading(); }
Event<const std::string&>& Scenes::OnLoaded() { return State().onLoaded; }

void Scenes::Advance() {
  std::shared_ptr<SceneLoad> load = State().pending;
  if (!load) return;
  load->progress_ = std::min(load->progress_ + kProgressPerFrame, SceneLoad::kReadyProgress);
  if (!load->allowed_) return;
  // Cleared before activation, so that a load requested by a builder or a listener is kept for the
  // next step, not wiped out.
  State().pending = nullptr;
  load->progress_ = 1;
  Activate(load->name_);
}

}  // namespace popcove
