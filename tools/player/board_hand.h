#pragma once

#include <string>

#include "player/session.h"

// Reaching a level and playing on its board by pointer.
namespace game::board_hand {

// A column and a row; the first playable cell is {1, 1}.
using Cell = glm::ivec2;

// Reaches the farm, hands over to that level, and waits until the board is playing.
void StartLevel(Session& session, int level, bool water = false);
// In pixels from the screen's bottom left.
Vec2 PointOf(Cell cell);
// Drags from one cell to the other, and returns at the release.
void Swap(Session& session, Cell from, Cell to);
// The board's status, statistics, goals and visible cells, as JSON.
std::string Describe();

}  // namespace game::board_hand
