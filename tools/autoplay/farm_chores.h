#pragma once

#include <functional>
#include <optional>
#include <string>

#include "autoplay/farm_plan.h"

namespace game {

// One thing to do by pointer.
struct Chore {
  // Such as "water corn".
  std::string Name;
  // Tells whether the game went along with it.
  std::function<bool(Session&)> Do;
};

// Each gives the first chore of its kind that can be done now, if there is one.
namespace farm_chores {

// Harvests, collects from the animals, or makes room in the barn for that.
std::optional<Chore> Gathering(const FarmPlan& plan);
// Buys, upgrades, or moves what a quest wants moved.
std::optional<Chore> Building(const FarmPlan& plan);
// Feeds, grinds or waters.
std::optional<Chore> Tending(const FarmPlan& plan);
// A plot waits for more water than the well holds.
bool NeedsWater(const FarmPlan& plan);

}  // namespace farm_chores
}  // namespace game
