#pragma once

#include "tokens/tipo_token.h"

namespace game {

// A board drawn as rows of text, as the tests and the tour draw theirs, has a letter for each kind of cell: '_' an
// empty cell, 'R' a rock, 'X' a box, 'M' metal, 'V' stone lava, 'E' earth, 'N' earth with a nugget, 'H' earth with a
// bomb, 'D', 'B' and 'T' the three explosives, 'I' an imp, 'C' a golden coin, 'K' and 'L' the first key and its lock,
// 'W' the well and 'O' a level item. Any other letter is a plain token.
TipoToken KindOfLetter(char letter);
// The letter of a kind, or '#' for a kind that has none.
char LetterOfKind(TipoToken kind);

}  // namespace game
