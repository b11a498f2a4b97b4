#pragma once

#include "core/prelude.h"

namespace game {
class LevelUI;
}

namespace game::scenes {

// The whole level screen with its board, as a child of `parent`. Its object is switched off.
LevelUI* BuildLevelScreen(Object* parent);

// The scene "level", and the templates of the goal rows and of all that flies, on the board and on the farm.
void RegisterLevel();

}  // namespace game::scenes
