/*
 * Records a swap with the match count that the origin cell reports for the token now on the
 * destination.
 */
#include "board/valid_moviment.h"

#include "board/board_tab.h"
#include "tokens/token.h"

namespace game {

ValidMoviment::ValidMoviment(BoardTab* origin, BoardTab* destination, game::HintArrowDirection direction)
    : Origem(origin),
      Destino(destination),
      QtdeMatch(origin->CheckCombinadosComSeEstiverComOutroToken(destination->Token)),
      HintArrowDirection(direction) {}

}  // namespace game
