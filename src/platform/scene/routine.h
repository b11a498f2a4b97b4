#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace platform {

// What a routine can wait for. Every wait takes at least one frame, except an Until that already holds.
struct Seconds {
  explicit Seconds(float seconds) : Length(seconds) {}
  float Length;
};
// Seconds regardless of the time scale.
struct RealSeconds {
  explicit RealSeconds(float seconds) : Length(seconds) {}
  float Length;
};
struct NextFrame {};
// Tests the condition once a frame.
struct Until {
  template <typename F>
  explicit Until(F condition) : Condition(std::move(condition)) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "GCC 12 destroys a lambda inside a co_await twice: capture only references, pointers and numbers");
  }
  std::function<bool()> Condition;
};

// A timed sequence, written as a coroutine that awaits the waits above or other routines. It does nothing until
// Component::StartRoutine runs it. Take arguments by value, as Ref where they point into the scene, and never make
// a capturing lambda a routine.
//
// A routine ends when the object that it was started on is switched off. One that is a member of a component also
// ends when that component is destroyed or goes back to its pool, so `this` is safe wherever it was started.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  enum class State { Waiting, Finished, Orphaned };
  // Runs the next step if its wait is over.
  State Step();
  // Asks for the routine's state, for a walk that will step it soon.
  void Prefetch() const { __builtin_prefetch(frame_.address()); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

class Routine::promise_type {
 public:
  promise_type() = default;
  // The compiler hands over a routine's arguments, and before them `*this` if it is a member. GCC 12 deduces Self as a
  // reference here, which defeats a constraint on it, so the test is made on the parameter instead.
  template <typename Self, typename... Args>
  explicit promise_type(Self&& self, Args&&...) {
    if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<decltype(self)>>) {
      subject_ = &self;
      hasSubject_ = true;
    }
  }

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  struct Pause {
    bool Skip = false;
    bool await_ready() const noexcept { return Skip; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  Pause await_transform(Seconds wait);
  Pause await_transform(RealSeconds wait);
  Pause await_transform(NextFrame);
  Pause await_transform(const Until& wait);
  Pause await_transform(Routine&& inner);

 private:
  friend class Routine;
  bool WaitIsOver() const;

  LifeRef<const Tracked> subject_;
  bool hasSubject_ = false;
  long waitingSinceFrame_ = -1;
  double wakeGameTime_ = 0;
  double wakeRealTime_ = 0;
  std::function<bool()> condition_;
  std::optional<Routine> inner_;
};

namespace detail {
struct RunningRoutine;
}

// Lets whoever started a routine stop it. An empty or stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running_(std::move(running)) {}
  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RunningRoutine> running_;
};

namespace detail {
void StepRoutines();
}

}  // namespace platform
