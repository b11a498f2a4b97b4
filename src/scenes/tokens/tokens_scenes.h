#pragma once

#include "core/prelude.h"

namespace game::scenes {

// The templates of the token and of every effect on the board.
void RegisterTokens();

// The player's power-ups, in a strip 84 high around the centre of `parent`, which lies on a screen canvas.
void BuildPowerUpBar(Object* parent);

}  // namespace game::scenes
