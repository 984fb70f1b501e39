#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/app/time.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace popcove {
namespace {

// Lets a wait of one second end on the sixtieth frame whatever the rounding.
constexpr double kTimeSlack = 1e-6;

struct Scheduler {
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  std::int64_t endsOfFrame = 0;
};

// How often the phase has come round. A wait never ends in the round in which it began.
std::int64_t RoundOf(Wait::Phase phase) {
  switch (phase) {
    case Wait::Phase::FixedStep:
      return Time::StepCount();
    case Wait::Phase::Frame:
      return Time::FrameCount();
    case Wait::Phase::EndOfFrame:
      return Immortal<Scheduler>().endsOfFrame;
  }
  return 0;
}

}  // namespace

// One started routine, with the chain of routines it is awaiting.
struct RoutineTask {
  RoutineTask(Component& component, Routine routine)
      : root(std::move(routine)), innermost(root.frame_), owner(component), epoch(component.routineEpoch_) {
    innermost.promise().task = this;
  }

  bool IsOver() const { return stopped || root.frame_.done() || !owner || owner->routineEpoch_ != epoch; }

  void Suspend(const Wait& next, Routine::Frame frame) {
    wait = &next;
    innermost = frame;
    round = RoundOf(next.phase_);
    wakeTime = Time::Now() + next.seconds_ - kTimeSlack;
  }

  bool IsDue(Wait::Phase phase) const {
    return wait && !IsOver() && wait->phase_ == phase && RoundOf(phase) > round && Time::Now() >= wakeTime &&
           wait->IsSatisfied();
  }

  void Run() {
    wait = nullptr;
    innermost.resume();
  }

  Routine root;
  Routine::Frame innermost;
  Ref<Component> owner;
  std::uint32_t epoch;
  bool stopped = false;
  const Wait* wait = nullptr;  // lives in the suspended frame; null while running
  std::int64_t round = 0;
  double wakeTime = 0;
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  if (Frame caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

Routine::Frame Routine::RunInCaller::await_suspend(Frame caller) const {
  callee.promise().task = caller.promise().task;
  callee.promise().caller = caller;
  return callee;
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().task->Suspend(*this, frame); }

bool RoutineHandle::IsRunning() const {
  auto task = task_.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() {
  if (auto task = task_.lock()) task->stopped = true;
}

Routine Finished(RoutineHandle routine) {
  co_await Until([&routine] { return !routine.IsRunning(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (!owner.IsAlive() || !owner.Self().ActiveInHierarchy()) {
    Log::Warning("a routine was not started: \"{}\" is not active", owner.Self().Name());
    return {};
  }
  auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
  Immortal<Scheduler>().tasks.push_back(task);
  task->Run();
  return RoutineHandle(task);
}

bool HasRunningRoutines(const Component& owner) {
  return std::ranges::any_of(Immortal<Scheduler>().tasks,
                             [&owner](const auto& task) { return task->owner == &owner && !task->IsOver(); });
}

void Routines::Resume(Wait::Phase phase) {
  Scheduler& scheduler = Immortal<Scheduler>();
  if (phase == Wait::Phase::EndOfFrame) ++scheduler.endsOfFrame;
  // By index: running routines start others.
  for (std::size_t i = 0, count = scheduler.tasks.size(); i < count; ++i) {
    RoutineTask& task = *scheduler.tasks[i];
    if (task.IsDue(phase)) task.Run();
  }
}

void Routines::Sweep() {
  // Freed only after the list is in order again, because their locals' destructors may start routines.
  std::vector<std::shared_ptr<RoutineTask>> ended;
  auto& tasks = Immortal<Scheduler>().tasks;
  for (auto& task : tasks) {
    if (task->IsOver()) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
}

}  // namespace popcove
