#pragma once

#include <algorithm>
#include <climits>

#include "platform/input/input.h"

namespace game {

// Moves a quantity up (1) or down (-1) by one, by ten with Shift or by a hundred with Alt. It stops at 0.
inline void StepQuantity(int& quantity, int direction) {
  const long long step = platform::input::KeyHeld("Left Alt") ? 100 : platform::input::KeyHeld("Left Shift") ? 10 : 1;
  quantity = static_cast<int>(std::clamp<long long>(quantity + direction * step, 0, INT_MAX));
}

}  // namespace game
