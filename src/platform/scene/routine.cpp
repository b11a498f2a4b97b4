/*
 * Drives coroutines that sleep across frames. StartRoutine puts a routine on a shared list and
 * runs it up to its first wait; StepRoutines then gives each listed routine a step and removes
 * those that have ended. A co_await passes through await_transform, which notes in the promise
 * what to wait for, and Routine::Step checks that note before it resumes the body. The list owns
 * the routines, while handles only watch them.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/base/per_run.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {

struct detail::RunningRoutine {
  RunningRoutine(Routine routine, Component* host) : Body(std::move(routine)), Host(host), Epoch(host->routineEpoch_) {}

  bool Alive() const { return !Ended && Host && Host->routineEpoch_ == Epoch; }
  void Step() {
    if (Alive() && Body.Step() != Routine::State::Waiting) Ended = true;
  }

  Routine Body;
  LifeRef<Component> Host;
  // The host's count when the routine began. Once the host's count differs, the routine is no
  // longer alive.
  int Epoch;
  bool Ended = false;
};

namespace {

// Sums of frame times fall a hair short of round numbers, which must not cost a whole frame.
constexpr double kEarlyWake = 1e-5;

auto& running = PerRun<std::vector<std::shared_ptr<detail::RunningRoutine>>>();

}  // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
  // A wait of 0.5 begun at 2.0 wakes from 2.49999 on, so a clock that has summed to 2.499999 is
  // not sent round for another frame.
  wakeGameTime_ = GameTime() + wait.Length - kEarlyWake;
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RealSeconds wait) {
  wakeRealTime_ = RealTime() + wait.Length - kEarlyWake;
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
  // WaitIsOver needs a later frame than this one, so even a wait of zero seconds takes a frame.
  waitingSinceFrame_ = FrameCount();
  return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Until& wait) {
  if (wait.Condition()) return {true};
  condition_ = wait.Condition;
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) {
  // The inner routine takes its first step at once. If that finishes it, the outer one carries on
  // without suspending; otherwise Step drives the inner one from here on.
  if (inner.Step() == State::Finished) return {true};
  inner_.emplace(std::move(inner));
  return {};
}

bool Routine::promise_type::WaitIsOver() const {
  return FrameCount() > waitingSinceFrame_ && GameTime() >= wakeGameTime_ && RealTime() >= wakeRealTime_ &&
         (!condition_ || condition_());
}

Routine::State Routine::Step() {
  promise_type& promise = frame_.promise();
  const auto orphaned = [&promise] { return promise.hasSubject_ && !promise.subject_; };
  if (orphaned()) return State::Orphaned;
  if (promise.inner_) {
    const State inner = promise.inner_->Step();
    // An orphaned inner routine ends the outer one too, since RunningRoutine goes on only while
    // the state is Waiting.
    if (inner != State::Finished) return inner;
    promise.inner_.reset();
    // The inner step may have ended the subject's life, so this is tested again before the body
    // runs.
    if (orphaned()) return State::Orphaned;
  } else if (!promise.WaitIsOver()) {
    return State::Waiting;
  }
  // Dropped before resuming, or the next timed wait would test it as well. Wake times can stay,
  // because the clocks never run backwards.
  promise.condition_ = nullptr;
  frame_.resume();
  return frame_.done() ? State::Finished : State::Waiting;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInScene()) return {};
  const auto started = std::make_shared<detail::RunningRoutine>(std::move(routine), this);
  running.push_back(started);
  started->Step();
  return RoutineHandle(started);
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running_.lock();
  return routine && routine->Alive();
}

void RoutineHandle::Stop() const {
  // Only marks the routine. Its frame is left for StepRoutines to drop, so a routine can stop
  // itself while it runs.
  if (const auto routine = running_.lock()) routine->Ended = true;
}

void detail::StepRoutines() {
  // Those that are started meanwhile have had their step. The routines lie all over memory, so each is asked for a few
  // steps before its turn, and what it reads a little later.
  constexpr std::size_t kAhead = 6;
  constexpr std::size_t kNear = 3;
  // NOLINTNEXTLINE(modernize-loop-convert): a step may start a routine, which moves the list.
  for (std::size_t index = 0, count = running.size(); index < count; ++index) {
    // Routine 9 has its record fetched at index 3 and its host and frame at index 6, before its
    // step at index 9.
    if (index + kAhead < count) __builtin_prefetch(running[index + kAhead].get());
    if (index + kNear < count) {
      running[index + kNear]->Host.Prefetch();
      running[index + kNear]->Body.Prefetch();
    }
    running[index]->Step();
  }
  std::erase_if(running, [](const auto& routine) { return !routine->Alive(); });
}

}  // namespace platform
