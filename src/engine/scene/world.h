#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace popcove {

// Owns every object and runs their components' steps. For the engine's own use: the game goes through Object,
// Instantiate and Scenes.
class World {
 public:
  using Builder = std::function<void(Object&)>;

  World();
  static World& Get();

  // The unnamed objects above the top of the active scene and above what is kept across scenes.
  Object& SceneRoot() { return *sceneRoot_; }
  Object& PersistentRoot() { return *persistentRoot_; }
  std::array<Object*, 2> Roots() { return {sceneRoot_.get(), persistentRoot_.get()}; }

  // Runs the builder with the object's branch asleep, then wakes all of it together.
  void Construct(Object& object, const Builder& build);
  // Destroys the active scene and frees all that has been destroyed so far, whoever still refers to it.
  void UnloadScene();
  void UnloadEverything();
  bool IsUnloading() const { return unloading_; }

  // The steps of a frame.
  void RunFixedUpdates();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestruction();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void ScheduleStart(Component& component) { unstarted_.emplace_back(component); }
  void ScheduleRemoval(Component& component) { removals_.emplace_back(component); }
  void ScheduleDestruction(Object& object, double delay);
  void Retag(Object& object, const std::string& tag);
  std::vector<Object*> ActiveWithTag(std::string_view tag) const;
  int CountWithTag(std::string_view tag) const;

  // Objects and components that are destroyed but still referred to.
  std::size_t RemainsCount() const { return remains_.size(); }

 private:
  struct Doom {
    Ref<Object> object;
    double time;
  };

  static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);
  static std::unique_ptr<Object> MakeRoot();
  void RunStep(Component::Step step, void (Component::*method)());
  void Notify(const std::function<void(Component&)>& call);
  bool DestroyDue();
  void Finish(Object& object);
  void Bury(std::unique_ptr<Object> object);
  void Bury(std::unique_ptr<Component> component);
  void Unload(std::unique_ptr<Object>& root);

  std::unique_ptr<Object> sceneRoot_;
  std::unique_ptr<Object> persistentRoot_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> stepping_;  // in update order
  std::vector<Doom> dooms_;
  std::vector<Ref<Component>> removals_;
  std::vector<std::unique_ptr<Entity>> remains_;
  std::map<std::string, std::map<std::uint64_t, Object*>, std::less<>> tagged_;
  bool unloading_ = false;
};

// For tools that wait for a component to come to rest.
bool HasRunningRoutines(const Component& owner);

}  // namespace popcove
