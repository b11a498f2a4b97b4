#pragma once

#include <string>
#include <vector>

#include "board/level_file.h"
#include "tour/tour.h"

// Boards drawn in letters, played as levels of their own, to show what happens on them.
namespace game::tour {

// Cells, from the top left, which is {1, 1}:
//
//   ?  any colour    _  an empty cell   .  no cell      ~  any colour in mud
//   D  dynamite      B  bomb            T  barrel       K  key 1     L  lock 1     W  well
using Drawing = std::vector<std::string>;

// The board of the drawing, in the look, limits and goals of that shipped level.
LevelFile DrawnLevel(const Drawing& rows, int order, bool water = false);

// Plays it from the farm, and returns once the board is playing. The game reads it from the data folder, as the
// editor's play-test does, and goes back to the shipped levels afterwards.
void PlayDrawn(Walk& walk, const LevelFile& level);

}  // namespace game::tour
