#pragma once

#include "core/prelude.h"

namespace game {
class Farm;
}

namespace game::scenes {

// The scene "farm", the templates of paths and decorations, and the effects of dropping and harvesting.
void RegisterFarm();

}  // namespace game::scenes
