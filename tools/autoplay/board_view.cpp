/*
 * Copies a running Board into a plain grid of what can be seen, together with what the goals still
 * ask for. The constructor takes the whole snapshot; later changes to the board do not reach it,
 * and Exchange alters only the copy.
 */
#include "autoplay/board_view.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"
#include "tokens/token.h"

namespace game {

BoardView::BoardView(const Board& board) {
  for (const BoardTab* tab : board.Tabs) {
    // The cell keeps its defaults, so it reads as closed.
    if (tab->IsInvisibleOrLocked()) continue;
    Cell& cell = cells_[tab->Coluna][tab->Linha];
    cell = {.Open = true, .Mud = tab->BlockWater, .Wet = tab->Water, .Gold = tab->GoldTile > 0};
    const Token* token = tab->Token;
    if (!token) continue;
    cell.Kind = tab->Kind();
    // Earth is reduced to one kind so that its contents stay unknown; only a nugget keeps its own.
    if (IsEarth(cell.Kind) && cell.Kind != TipoToken::EarthGoldNugget) cell.Kind = TipoToken::Earth;
    if (token->PresoPattern() == TabObstacle::BigRock) cell.Kind = TipoToken::Rock;
    cell.Held = token->IsPreso();
    cell.Movable = token->PodeFocar(true);
    if (cell.Kind == TipoToken::Token) cell.Colour = token->TokenID;
  }

  const auto isOpen = [](const BoardObjective& goal) {
    // With 10 wanted, 7 arrived and 3 on their way, the goal is already met.
    return goal.QtdeCompleted + goal.QtdeCompletedAnimating < goal.Qtde;
  };
  const auto& colours = board.Info->AvailableTokens;
  for (const BoardObjective& goal : board.Objectives->Orders) {
    if (!isOpen(goal)) continue;
    const auto colour = std::ranges::find(colours, goal.spriteId);
    if (colour == colours.end()) {
      WantsItems = true;
    } else {
      // The position in AvailableTokens serves as the colour number, to be compared with TokenID:
      // the third entry gives 2.
      WantedColours.insert(static_cast<int>(colour - colours.begin()));
    }
  }
  WantsNuggets = isOpen(board.Objectives->EarthGoldNugget);
}

const BoardView::Cell& BoardView::At(Place place) const {
  const bool inside = place.x >= 0 && place.x < kColumns && place.y >= 0 && place.y < kRows;
  // The outer ring is never open.
  return inside ? cells_[place.x][place.y] : cells_[0][0];
}

// Swaps only what moves; mud, water, gold, Held and Movable stay with the cell. Both places must
// lie inside the grid, and a second call with the same places undoes the first.
void BoardView::Exchange(Place first, Place second) {
  Cell& a = cells_[first.x][first.y];
  Cell& b = cells_[second.x][second.y];
  std::swap(a.Kind, b.Kind);
  std::swap(a.Colour, b.Colour);
}

}  // namespace game
