#pragma once

#include <optional>

#include "autoplay/move_choice.h"
#include "player/session.h"

namespace game {

// The swap that the game's hint arrow points out, if it is showing. It watches the arrow for a moment, as a person
// would, to see from which piece it bobs and which way. The game finds lines that a person cannot, such as one through
// the piece that a big rock hides, and shuffles the board only when there is none.
std::optional<Move> ReadHint(Session& session);

}  // namespace game
