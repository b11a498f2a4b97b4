/*
 * Declares the tour's routes, each a function that drives the Walk it is given through one group
 * of screens.
 */
#pragma once

#include "tour/tour.h"

namespace game::tour {

void FrontScreens(Walk& walk);

void FirstDay(Walk& walk);
void StoryLines(Walk& walk);

void Farms(Walk& walk);
void Chores(Walk& walk);
void ItemsAtEdges(Walk& walk);
void Trade(Walk& walk);
void BookAndOrders(Walk& walk);

void LevelHelp(Walk& walk);
void LevelDialogs(Walk& walk);
void Backgrounds(Walk& walk);
void BoardEffects(Walk& walk);
void Editor(Walk& walk);

}  // namespace game::tour
