#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace platform {

Animator::State& Animator::AddState(std::string name, Clip clip) {
  states_.push_back({std::move(name), std::move(clip)});
  return states_.back();
}

void Animator::AddTransition(std::string from, std::string to, Condition condition, float fadeSeconds) {
  transitions_.push_back({std::move(from), std::move(to), std::move(condition), fadeSeconds});
}

Animator::Condition Animator::OnTrigger(std::string name) {
  return [name = std::move(name)](Animator& animator) {
    if (!animator.GetFlag(name)) return false;
    animator.SetFlag(name, false);
    return true;
  };
}

Animator::Condition Animator::OnFlag(std::string name, bool value) {
  return [name = std::move(name), value](Animator& animator) { return animator.GetFlag(name) == value; };
}

Animator::Condition Animator::OnInt(std::string name, int value) {
  return [name = std::move(name), value](Animator& animator) { return animator.GetInt(name) == value; };
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = std::ranges::find(parameters_, name, &Parameter::Name); found != parameters_.end()) {
    found->Value = value;
  } else {
    parameters_.push_back({std::string(name), value});
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::Name);
  return found == parameters_.end() ? 0 : found->Value;
}

void Animator::Play(std::string_view name, float fadeSeconds, float startTime) {
  const auto found = std::ranges::find(states_, name, &State::Name);
  if (found == states_.end()) return LogError("\"{}\" has no animation \"{}\"", Owner()->Name, name);
  State* left = std::exchange(current_, &*found);
  time_ = startTime;
  fadeLeft_ = fadeSeconds;
  if (left) left->OnExit();
  if (fadeSeconds <= 0) found->Motion.Show(startTime);
  found->OnEnter();
}

std::string_view Animator::CurrentState() const { return current_ ? current_->Name : std::string_view(); }

void Animator::OnEnable() {
  if (!current_ && !states_.empty()) Play(states_.front().Name);
}

void Animator::OnAnimate() {
  OnEnable();
  if (!current_) return;
  for (const Transition& transition : transitions_) {
    const bool leadsOut = transition.From.empty() ? transition.To != current_->Name : transition.From == current_->Name;
    if (!leadsOut || !transition.When(*this)) continue;
    Play(transition.To, transition.FadeSeconds);
    break;
  }

  const State* playing = current_;
  if (!playing) return;
  const float seconds = DeltaTime() * Speed;
  const float share = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
  const bool ended = playing->Motion.Advance(time_, seconds, share);
  if (ended && current_ == playing && !playing->Next.empty()) Play(playing->Next);
}

}  // namespace platform
