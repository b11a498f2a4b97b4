#pragma once

#include "autoplay/scene_clock.h"
#include "player/session.h"

namespace game {

// Taps, drags, scrolls and presses keys at random for that long, aiming at controls often enough to get everywhere.
// When the game quits it is started again. It throws Stuck when an error is logged or a balance falls below zero, and
// tells where the time went.
SceneClock PlayAtRandom(Session& session, Random& random, double seconds);

// Coins, diamonds, water or a good in the barn are below zero.
bool HasNegativeBalance();

}  // namespace game
