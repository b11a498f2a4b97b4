#pragma once

#include "player/session.h"

namespace game {

struct LevelOutcome {
  bool Won = false;
  int Moves = 0;
  // From the first move.
  float Seconds = 0;
};

// Plays the running level by pointer, reading past its help, until the completed form or an offer to play on is open.
// It uses no power-up charges, takes at least a second and a half for each move, and throws Stuck when it cannot go on.
LevelOutcome PlayLevel(Session& session, Random& random);

}  // namespace game
