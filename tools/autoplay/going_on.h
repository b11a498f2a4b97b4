#pragma once

#include <string>

#include "player/session.h"

namespace game {

struct GoingOn {
  // Game seconds from the restart, and the orders paid in that time.
  double Seconds = 0;
  int Orders = 0;
  // The record's orders paid at the end.
  int OrdersPaid = 0;
  bool Ending = false;

  std::string Json() const;
};

// Quits the game as a player would, starts it again on its save and hands it to the campaign player, which must be
// paid for one more order within so many game seconds: a new order, or, once the ending has been seen, one played again
// in a game that is finished in every other way too. It throws Stuck when the player cannot go on, when an error is
// logged or when a balance falls below zero.
GoingOn GoOn(Session& session, std::uint64_t seed, double limitSeconds);

}  // namespace game
