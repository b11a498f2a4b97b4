#pragma once

#include "player/session.h"

namespace game {

// Taps, drags, scrolls and presses keys at random for that long, aiming at controls often enough to get everywhere.
// When the game quits it is started again. It throws Stuck when an error is logged or a balance falls below zero.
void PlayAtRandom(Session& session, Random& random, double seconds);

}  // namespace game
