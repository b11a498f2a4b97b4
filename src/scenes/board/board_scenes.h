#pragma once

#include "core/prelude.h"

namespace game {
class Board;
}

namespace game::scenes {

// The board with its pool "BoardItems", its camera and the background's camera, below `parent`. It keeps itself fitted
// to the part of the screen that the goals panel and the power-up bar leave free. The level screen sets its
// LevelInterface.
Board* BuildBoard(Object* parent, bool editorMode = false);

// The templates of the cell, of the effects of hits on it, of the whirlwind and of the backgrounds.
void RegisterBoard();

}  // namespace game::scenes
