#pragma once

#include <functional>

#include "platform/tween/tween.h"

namespace platform::detail {

// Writes a tween's value for a progress from 0 to 1, which some curves overshoot.
using TweenApply = std::function<void(float progress)>;
// Reads the start value when the delay ends.
using TweenBegin = std::function<TweenApply(bool relative)>;

// The common way into the list of running tweens, for the forms in tween_forms.cpp.
Tween StartTween(const Tracked* target, float seconds, TweenBegin begin);

}  // namespace platform::detail
