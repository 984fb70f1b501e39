// Routines: functions that wait across frames.
//
//   Routine Door::Swing(float angle) {
//     co_await Seconds(0.5f);
//     co_await Until([this] { return isClear_; });
//     co_await Creak();
//   }
//   StartRoutine(Swing(90));
//
// A routine runs at once up to its first wait. It ends when its component is destroyed or its object is deactivated,
// but not when the component is merely disabled. Take parameters by value, and keep Refs, not pointers, across waits.
//
// g++ 12 destroys twice a temporary lambda or aggregate that owns memory inside a co_await expression. Until refuses
// such a lambda, and a routine refuses such an aggregate as a parameter, so neither compiles: name the lambda first,
// and give the aggregate a constructor or pass its fields.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace popcove {

class Component;
struct RoutineTask;

// Whether a value can stand as a temporary inside a co_await expression without g++ 12 destroying it twice. Anything
// with a constructor of its own is safe; an aggregate is safe only when it owns nothing.
template <class T>
concept SafeInAwait =
    !std::is_aggregate_v<std::remove_cvref_t<T>> || std::is_trivially_destructible_v<std::remove_cvref_t<T>>;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
  };

  struct promise_type {
    // Sees the routine's parameters, its object first when it is a member.
    template <class... Parameters>
    explicit promise_type(const Parameters&...) {
      static_assert((SafeInAwait<Parameters> && ...),
                    "a routine cannot take an aggregate that owns memory: g++ 12 destroys a temporary one twice in "
                    "co_await; give the type a constructor or pass its fields");
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }

    RoutineTask* task = nullptr;
    Frame caller;
  };

  struct RunInCaller : std::suspend_always {
    Frame await_suspend(Frame caller) const;
    Frame callee;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it as part of the awaiting one.
  RunInCaller operator co_await() && { return {{}, frame_}; }

 private:
  friend struct RoutineTask;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine is waiting for.
class Wait {
 public:
  enum class Phase : std::uint8_t { FixedStep, Frame, EndOfFrame };

  explicit Wait(Phase phase, double seconds = 0) : phase_(phase), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 protected:
  ~Wait() = default;

 private:
  friend struct RoutineTask;

  virtual bool IsSatisfied() const { return true; }

  Phase phase_;
  double seconds_;
};

struct Seconds final : Wait {
  explicit Seconds(double seconds) : Wait(Phase::Frame, seconds) {}
};

struct NextFrame final : Wait {
  NextFrame() : Wait(Phase::Frame) {}
};

// The end of this frame, after tweens and animation; the end of the next one when that is where the routine stands.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

// The end of the next fixed step, after its contacts.
struct FixedStep final : Wait {
  FixedStep() : Wait(Phase::FixedStep) {}
};

// Tests the condition at once and then every frame.
template <class Condition>
class Until final : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "this lambda owns something: give it a name before the co_await, or g++ 12 destroys it twice");

 public:
  explicit Until(Condition&& condition) : Wait(Phase::Frame), condition_(std::forward<Condition>(condition)) {}

  bool await_ready() const { return IsSatisfied(); }

 private:
  bool IsSatisfied() const override { return condition_(); }

  Condition condition_;
};

template <class Condition>
Until(Condition&&) -> Until<Condition>;

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task_;
};

// Waits for a routine that was started on its own.
Routine Finished(RoutineHandle routine);

namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void Resume(Wait::Phase phase);
// Frees the routines that have ended or lost their owner.
void Sweep();

}  // namespace Routines
}  // namespace popcove
