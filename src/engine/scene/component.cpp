#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

Routine CallLater(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Vec2 Component::Position() const { return Self().Position(); }
void Component::Position(Vec2 position) { Self().Position(position); }
bool Component::Active() const { return Self().Active(); }
void Component::Active(bool active) { Self().Active(active); }

void Component::Enabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Remove() { World::Get().ScheduleRemoval(*this); }

RoutineHandle Component::After(double seconds, Action action) {
  return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::WatchPlacement() { Self().placementWatched_ = true; }

// Switched off first, or it would still start in its last frame.
void Component::RetireCopy() {
  Enabled(false);
  Self().Destroy();
}

void Component::KeepObjectAcrossScenes() { Self().KeepAcrossScenes(); }

void Component::CreateIfDue() {
  if (created_ || finished_ || !Self().ActiveInHierarchy()) return;
  created_ = true;
  OnCreate();
}

// Safe to reach again from inside the calls it makes: each compares what is with what should be.
void Component::SyncRunning() {
  bool shouldRun = created_ && enabled_ && !finished_ && Self().ActiveInHierarchy();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (!running_) return OnDisable();
  if (!started_) World::Get().ScheduleStart(*this);
  OnEnable();
}

void Component::Finish() {
  if (finished_) return;
  finished_ = true;
  SyncRunning();
  if (created_) OnDestroy();
}

}  // namespace popcove
