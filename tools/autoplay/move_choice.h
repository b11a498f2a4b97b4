#pragma once

#include <optional>

#include "autoplay/board_view.h"
#include "platform/base/random.h"

namespace game {

// A swap; or, when both places are the same, a double tap on a board power-up.
struct Move {
  Place From, To;
};

// The move that does most for the goals as the board stands. Like a person at leisure it looks at the lines that a move
// makes, and not at the cascades that may follow. Moves that look alike are chosen among at random.
std::optional<Move> ChooseMove(const BoardView& view, platform::Random& random);

}  // namespace game
