/*
 * Keeps a list of the rewards still owing, so that each is credited once, whichever caller settles
 * it first.
 */
#include "level/farm_reward.h"

#include <algorithm>

namespace game {

void FarmReward::CreditAll() {
  // A copy, since Settle erases from owing_ during the loop.
  const auto rewards = owing_;
  for (FarmReward* reward : rewards) {
    if (reward) reward->Settle();
  }
}

void FarmReward::Owe() { owing_.emplace_back(this); }

void FarmReward::Settle() {
  if (std::erase(owing_, this) > 0) Credit();
}

}  // namespace game
