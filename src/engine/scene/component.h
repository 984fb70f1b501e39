#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace popcove {

class Object;

// A piece of behaviour on an object. Override the steps you need; the others cost nothing.
class Component : public Entity {
 public:
  // The object this component is on. Not yet known in the constructor: use OnCreate.
  Object& Self() const { return *object_; }

  // Shorthands for the object's own.
  template <class T>
  T* Get() const;
  Vec2 Position() const;
  void Position(Vec2 position);
  bool Active() const;
  void Active(bool active);

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  // Whether it is a Visual. Drawing asks this of every component in every frame, where a cast would be too slow.
  bool IsVisual() const { return visual_; }

  // Destroys this component alone, at the end of the frame.
  void Remove();

  // Starts nothing on an inactive object.
  RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  void StopAllRoutines() { ++routineEpoch_; }
  // A routine that waits and then calls.
  RoutineHandle After(double seconds, Action action);

 protected:
  // Once, when the object is first active and its whole template or scene exists; also on a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, on the first frame it runs, after whoever made it has handed over its data.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only if OnCreate has run.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
  virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
  virtual void OnApplicationQuit() {}

  // Lower orders start and update first; equal ones go in creation order.
  virtual int UpdateOrder() const { return 0; }

  // After WatchPlacement(), called when the object's layer, place or size may have changed. It is not called
  // again until that placement has been read, and it must do no more than take note.
  void WatchPlacement();
  virtual void OnPlacementChanged() {}

  void MarkVisual() { visual_ = true; }

  // For a component of which only one may live, from OnCreate: the first is kept across scenes, and a later copy,
  // which a scene loaded again brings along, is switched off and destroyed. True for the one that stays.
  template <class T>
  bool KeepSoleInstance(Ref<T>& instance) {
    if (instance) {
      RetireCopy();
      return false;
    }
    instance = static_cast<T*>(this);
    KeepObjectAcrossScenes();
    return true;
  }

 private:
  friend class Object;
  friend class World;
  friend struct RoutineTask;

  enum Step : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // A step that is not overridden takes itself off the schedule the first time it is reached.
  virtual void FixedUpdate() { steps_ &= ~kFixedUpdate; }
  virtual void Update() { steps_ &= ~kUpdate; }
  // After routines, tweens and animation.
  virtual void LateUpdate() { steps_ &= ~kLateUpdate; }

  void RetireCopy();
  void KeepObjectAcrossScenes();
  void CreateIfDue();
  void SyncRunning();
  void Finish();

  Ref<Object> object_;
  std::uint32_t routineEpoch_ = 0;
  std::uint8_t steps_ = kFixedUpdate | kUpdate | kLateUpdate;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool visual_ = false;
};

}  // namespace popcove
