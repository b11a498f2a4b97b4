#pragma once

#include <vector>

#include "player/session.h"

// A farmer's chores, done with the mouse alone. Each taps its target, drags the tool that then appears over it, and
// tells whether there was a tool to drag.
namespace game {

class FarmAnimal;
class FarmItem;

// Waters or harvests the first plant, or feeds or empties a hive, and sweeps on over those of the others that are in
// view.
bool Tend(Session& session, const std::vector<FarmItem*>& items);
// Feeds the first animal or collects from it, and sweeps on over the others of its pen.
bool Tend(Session& session, const FarmAnimal* animal);

// Where a tap hits the animal.
Vec2 PointOn(const FarmAnimal* animal);
void TapAnimal(Session& session, const FarmAnimal* animal);

}  // namespace game
