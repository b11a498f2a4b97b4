#pragma once

#include "core/prelude.h"

namespace game {

class BoardTab;

enum class HintArrowDirection { Left, Right, Up, Down };

// A swap that would make a line.
struct ValidMoviment {
  ValidMoviment(BoardTab* origin, BoardTab* destination, game::HintArrowDirection direction);

  Ref<BoardTab> Origem;
  Ref<BoardTab> Destino;
  // How many tokens would stand in line with the moved one.
  int QtdeMatch = 0;
  game::HintArrowDirection HintArrowDirection;
};

}  // namespace game
