#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/animation/animator.h"

namespace game {

// Lets an animation state pick one of several variants to follow it.
struct RandomState {
  int Min = 0;
  int Max = 0;
  std::string Parameter;

  // From now on, entering the state sets the animator's parameter to a number from Min to Max, both included.
  void AttachTo(Animator* animator, Animator::State& state) const {
    state.OnEnter.Add(
        animator, [animator, draw = *this] { animator->SetInt(draw.Parameter, RandomInt(draw.Min, draw.Max + 1)); });
  }
};

}  // namespace game
