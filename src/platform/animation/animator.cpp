/*
 * Runs a small state machine over clips. Setters only store parameters; OnAnimate tests the
 * transitions in the order they were added, takes at most one, and then advances the current clip.
 * Play is the one way into a state, whether from a transition, a finished clip's Next or a caller.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace platform {

Animator::State& Animator::AddState(std::string name, Clip clip) {
  states_.push_back({std::move(name), std::move(clip)});
  // The reference stays valid as more states are added, because a deque does not move its elements
  // when it grows at the end.
  return states_.back();
}

void Animator::AddTransition(std::string from, std::string to, Condition condition, float fadeSeconds) {
  const State* source = from.empty() ? nullptr : StateNamed(from);
  // A transition out of a state that is not there could never be taken.
  if (!from.empty() && !source) return LogError("\"{}\" has no state \"{}\" yet", Owner()->Name, from);
  const State* target = StateNamed(to);
  // The transition is kept all the same: Play looks the target up by name when it is taken, so a
  // state added later is found.
  if (!target) LogError("\"{}\" has no state \"{}\" yet", Owner()->Name, to);
  const std::size_t parameter = ParameterIndex(condition.Parameter);
  transitions_.push_back({source, target, std::move(to), std::move(condition), fadeSeconds, parameter});
}

const Animator::State* Animator::StateNamed(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::Name);
  return found == states_.end() ? nullptr : &*found;
}

Animator::Condition Animator::OnTrigger(std::string name) { return {std::move(name), Condition::Trigger}; }

Animator::Condition Animator::OnFlag(std::string name, bool value) {
  return {std::move(name), Condition::Flag, value ? 1 : 0};
}

Animator::Condition Animator::OnInt(std::string name, int value) { return {std::move(name), Condition::Int, value}; }

// A parameter that has never been set reads as 0, so adding it with that value changes nothing.
std::size_t Animator::ParameterIndex(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::Name);
  if (found != parameters_.end()) return static_cast<std::size_t>(found - parameters_.begin());
  parameters_.push_back({std::string(name), 0});
  return parameters_.size() - 1;
}

bool Animator::Holds(const Transition& transition) {
  float& value = parameters_[transition.ParameterAt].Value;
  switch (transition.When.Kind) {
    // Reading a trigger also clears it, so one SetTrigger leads to one transition.
    case Condition::Trigger: return std::exchange(value, 0.0f) != 0;
    case Condition::Flag: return (value != 0) == (transition.When.Value != 0);
    case Condition::Int: return static_cast<int>(value) == transition.When.Value;
  }
  return false;
}

void Animator::SetFloat(std::string_view name, float value) { parameters_[ParameterIndex(name)].Value = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::Name);
  return found == parameters_.end() ? 0 : found->Value;
}

void Animator::Play(std::string_view name, float fadeSeconds, float startTime) {
  const auto found = std::ranges::find(states_, name, &State::Name);
  if (found == states_.end()) return LogError("\"{}\" has no animation \"{}\"", Owner()->Name, name);
  // The new state is already current when the old one's OnExit runs, so CurrentState gives the new
  // name there.
  State* left = std::exchange(current_, &*found);
  time_ = startTime;
  fadeLeft_ = fadeSeconds;
  if (left) left->OnExit();
  // With a fade the pose is left alone here, and OnAnimate blends towards the new clip from
  // whatever is on screen.
  if (fadeSeconds <= 0) found->Motion.Show(startTime);
  found->OnEnter();
}

std::string_view Animator::CurrentState() const { return current_ ? current_->Name : std::string_view(); }

void Animator::OnEnable() {
  if (!current_ && !states_.empty()) Play(states_.front().Name);
}

void Animator::OnAnimate() {
  // Starts the first state if none is current, which covers states added after the animator was
  // enabled.
  OnEnable();
  if (!current_) return;
  for (const Transition& transition : transitions_) {
    // A transition from any state is skipped while its target is playing; otherwise a flag that
    // stays set would restart the clip each frame.
    const bool leadsOut = transition.From ? transition.From == current_ : transition.To != current_;
    // The order matters: Holds would use up a trigger even for a transition that does not lead out
    // of this state.
    if (!leadsOut || !Holds(transition)) continue;
    Play(transition.ToName, transition.FadeSeconds);
    break;
  }

  const State* playing = current_;
  // A handler run by Play may have disabled the animator, which clears the current state.
  if (!playing) return;
  const float seconds = DeltaTime() * Speed;
  // The share is of the way still to go, which makes the blend even. With 0.3 left and frames of
  // 0.1 it is 1/3, 1/2, then 1: a value going from 0 to 9 passes 3 and 6.
  const float share = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
  const bool ended = playing->Motion.Advance(time_, seconds, share);
  // A cue may have called Play during Advance, and its choice must not be replaced by Next.
  if (ended && current_ == playing && !playing->Next.empty()) Play(playing->Next);
}

}  // namespace platform
