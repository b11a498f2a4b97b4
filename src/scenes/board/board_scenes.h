#pragma once

#include "board/board_info.h"

namespace game {
class Board;
}

namespace game::scenes {

// The largest field with its frame, and its middle, in the board's own space.
inline constexpr Vec2 kBoardFramedSize{12 * kBoardCellSize + 36, 9 * kBoardCellSize + 36};
inline constexpr Vec2 kBoardOwnCentre{481, 592};

// The board with its pool "BoardItems", its camera and the background's camera, below `parent`. It keeps itself fitted
// to the part of the screen that the goals panel and the power-up bar leave free. The level screen sets its
// LevelInterface. The editor places it by itself.
Board* BuildBoard(Object* parent, bool editorMode = false);

// The templates of the cell, of the effects of hits on it, of the whirlwind and of the backgrounds.
void RegisterBoard();

}  // namespace game::scenes
