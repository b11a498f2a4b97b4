/*
 * Runs all tweens and timers from one list, which owns their states while handles hold weak
 * references. StartTween and After append to it, and StepTweens advances each living state and
 * then removes the dead ones. A state waits out its delay, begins, shows eased values and
 * finishes, and its callbacks may start or kill tweens at any of these points. Each target carries
 * a count of its tweens, which StartTween raises and End lowers.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <utility>

#include "platform/base/per_run.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_state.h"

namespace platform {

struct detail::TweenState {
  // A timer has no target and lives until it ends; the others also die with their target.
  bool Alive() const { return !Ended && (!HasTarget || Target); }

  void End() {
    // The check comes before Ended is set, so the count drops once however often End is called,
    // and a target that is gone is not touched.
    if (Alive() && HasTarget) --Target->TrackingSlot()->Tweens;
    Ended = true;
  }

  void EnsureBegun() {
    // Begun is set before the callbacks run, so completing the tween from inside one cannot begin
    // it twice.
    if (std::exchange(Begun, true)) return;
    // Begin runs only now, after the delay, so that it sees the target's value of this moment.
    // Later changes to Relative have no effect.
    if (Begin) Apply = Begin(Relative);
    Started();
  }

  void Show(int loop, float time) const {
    // The time is reversed before easing, so the way back retraces the same curve.
    const bool backwards = Looping == Loop::Yoyo && loop % 2 == 1;
    if (Apply) Apply(Eased(Curve, backwards ? 1 - time : time));
  }

  void Finish() {
    if (Loops == kForever) return End();
    EnsureBegun();
    // The start callback may have killed the tween or destroyed its target.
    if (!Alive()) return;
    // Ending first means that the completion sees this tween as over, and that completing the
    // target again from there does not repeat it.
    End();
    // With Yoyo and two loops the last pass is number 1, which runs backwards, so the tween rests
    // at its start value.
    Show(Loops - 1, 1);
    Completed();
  }

  void Step(float gameDelta, float realDelta) {
    // A sum of frame times falls a hair short of a round number, which must not cost a whole frame.
    constexpr double kEarlyEnd = 1e-5;
    const float delta = RealTime ? realDelta : gameDelta;
    // While time stands still nothing happens, so even a tween of no length waits.
    if (delta == 0) return;
    Elapsed += delta;
    const double time = Elapsed - Delay;
    if (time + kEarlyEnd < 0) return;
    EnsureBegun();
    if (!Alive()) return;
    // A length of zero finishes here even when looping for ever, which also keeps it out of the
    // division below.
    if (Length <= 0 || (Loops != kForever && time + kEarlyEnd >= static_cast<double>(Length) * Loops)) return Finish();
    const double loops = std::max(time, 0.0) / Length;
    // After 2.25 lengths this shows pass 2 at time 0.25.
    Show(static_cast<int>(loops), static_cast<float>(loops - std::floor(loops)));
  }

  // What every step reads comes first, so that a step touches as little memory as it can.
  LifeRef<const Tracked> Target;
  double Elapsed = 0;
  float Length = 0;
  float Delay = 0;
  Ease Curve = Ease::OutQuad;
  int Loops = 1;
  Loop Looping = Loop::Restart;
  bool HasTarget = false;
  bool Relative = false;
  bool RealTime = false;
  bool Begun = false;
  bool Ended = false;
  TweenApply Apply;
  TweenBegin Begin;
  Action Started;
  Action Completed;
};

namespace {

using detail::TweenState;

auto& tweens = PerRun<std::vector<std::shared_ptr<TweenState>>>();

template <typename Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, Change change) {
  // Settings on an empty handle or an ended tween are ignored, and the handle is returned all the
  // same so that calls can be chained.
  if (const auto state = handle.lock(); state && state->Alive()) change(*state);
  return Tween(handle);
}

// Tweens that are started meanwhile are left alone.
void ForEachOf(const Tracked* target, void (TweenState::*operation)()) {
  // Stops as soon as the target has no tweens left or a callback has destroyed it.
  for (std::size_t index = 0, count = tweens.size(); index < count && tween::IsTweening(target); ++index) {
    // A callback may grow the list and move its pointers, but the state itself stays where it is.
    TweenState& state = *tweens[index];
    if (state.Alive() && state.Target == target) (state.*operation)();
  }
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return Changed(state_, [ease](TweenState& state) { state.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(state_, [seconds](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return Changed(state_, [count, loop](TweenState& state) {
    // Anything below 1 other than kForever counts as a single pass.
    state.Loops = count == kForever ? kForever : std::max(count, 1);
    state.Looping = loop;
  });
}

Tween Tween::SetRelative() const {
  return Changed(state_, [](TweenState& state) { state.Relative = true; });
}

Tween Tween::SetRealTime() const {
  return Changed(state_, [](TweenState& state) { state.RealTime = true; });
}

Tween Tween::OnStart(Action action) const {
  return Changed(state_, [&action](TweenState& state) { state.Started = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Changed(state_, [&action](TweenState& state) { state.Completed = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->Alive();
}

void Tween::Kill() const {
  // The value stays as last shown, and no completion runs.
  Changed(state_, [](TweenState& state) { state.End(); });
}

void Tween::Complete() const {
  Changed(state_, [](TweenState& state) { state.Finish(); });
}

Tween detail::StartTween(const Tracked* target, float seconds, TweenBegin begin) {
  if (!target || target->IsDestroyed()) return {};
  const auto& state = tweens.emplace_back(std::make_shared<TweenState>());
  state->Target = target;
  state->HasTarget = true;
  state->Length = seconds;
  state->Begin = std::move(begin);
  // Counted from here on, so a tween still in its delay is found by IsTweening.
  ++target->TrackingSlot()->Tweens;
  return Tween(state);
}

void detail::StepTweens() {
  const float gameDelta = DeltaTime();
  const float realDelta = RealDeltaTime();
  // The states lie all over memory, so each is asked for a few steps before its turn.
  constexpr std::size_t kAhead = 4;
  // NOLINTNEXTLINE(modernize-loop-convert): a step may start a tween, which moves the list.
  for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
    if (index + kAhead < count) __builtin_prefetch(tweens[index + kAhead].get());
    TweenState& state = *tweens[index];
    if (state.Alive()) state.Step(gameDelta, realDelta);
  }
  // Removal waits until the loop is over, so that indexes stay valid while callbacks run.
  std::erase_if(tweens, [](const auto& state) { return !state->Alive(); });
}

Tween tween::After(float gameSeconds, Action action) {
  const auto& state = tweens.emplace_back(std::make_shared<TweenState>());
  // With neither Begin nor Apply there is nothing to show, and the length is simply the wait.
  // Calling OnComplete on the handle would replace the action.
  state->Length = gameSeconds;
  state->Completed = std::move(action);
  return Tween(state);
}

Tween tween::DelayedCall(float realSeconds, Action action) {
  return After(realSeconds, std::move(action)).SetRealTime();
}

void tween::Kill(const Tracked* target) { ForEachOf(target, &TweenState::End); }

void tween::Complete(const Tracked* target) { ForEachOf(target, &TweenState::Finish); }

bool tween::IsTweening(const Tracked* target) {
  return target && !target->IsDestroyed() && target->TrackingSlot()->Tweens > 0;
}

}  // namespace platform
