/*
 * Lists the levels and plays a single one in a session made for it, with one seed for both the
 * session and the choice of moves.
 */
#include "autoplay/level_trials.h"

#include "player/board_hand.h"

namespace game {

std::vector<LevelId> AllLevels() {
  std::vector<LevelId> levels;
  for (int number = 1; number <= kOrderLevels; ++number) levels.push_back({number, false});
  for (int number = 1; number <= kWaterLevels; ++number) levels.push_back({number, true});
  return levels;
}

LevelOutcome TryLevel(SessionOptions options, LevelId level) {
  Random random(options.Seed);
  options.DataFolder.clear();
  Session session(options);
  board_hand::StartLevel(session, level.Number, level.Water);
  const LevelOutcome outcome = PlayLevel(session, random);
  // This is checked after play, so even a won level fails when something was logged.
  if (session.Errors() > 0) throw Stuck("an error was logged");
  return outcome;
}

}  // namespace game
