#pragma once

#include <vector>

#include "autoplay/level_player.h"

namespace game {

inline constexpr int kOrderLevels = 100;
inline constexpr int kWaterLevels = 20;

struct LevelId {
  int Number;
  bool Water;
};

// The orders and then the water levels.
std::vector<LevelId> AllLevels();

// Plays a level once, in a new game of its own. It also throws Stuck when an error is logged.
LevelOutcome TryLevel(SessionOptions options, LevelId level);

}  // namespace game
