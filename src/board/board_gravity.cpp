/*
 * Moves tokens down and resolves lines in an endless routine that ticks every 0.1 seconds. Each
 * tick of play lets everything drop, then slide, and then looks for lines. This code decides the
 * target cells and passes them on through DerrubaObjeto.
 */
#include "board/board.h"
#include "board/board_tab.h"
#include "tokens/token.h"

namespace game {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kLongestJump = 5;
// Nothing falls out of the bottom row.
constexpr int kLastSourceRow = kBoardRows - 3;

// The cell beyond a gap of closed ones, if it is near enough and free.
BoardTab* JumpTarget(const BoardTab* from) {
  // An open cell directly below is no gap, so it gives null and the plain drop deals with it. With
  // two closed cells below and a free third, the third is the target. The first open cell decides,
  // even when it is taken.
  for (int rows = 1; rows <= kLongestJump; ++rows) {
    BoardTab* cell = from->Neighbour(0, rows);
    if (!cell) break;
    if (!cell->IsInvisibleOrLocked(true)) return rows > 1 && cell->PodeCairAqui() ? cell : nullptr;
  }
  return nullptr;
}

BoardTab* SlideTarget(const BoardTab* from) {
  // The left side is tried first, so it wins when both are free.
  for (BoardTab* cell : {from->DownLeft(), from->DownRight()}) {
    if (cell && cell->PodeCairAqui() && cell->PodeReceberEscorrendoLaterais()) return cell;
  }
  return nullptr;
}

}  // namespace

Routine Board::CheckQuedasCombinacoes() {
  while (true) {
    if (isPlaying()) {
      LastLevelItemTickCount += kFixedStep;
      VerificaQuedas();
      VerificaCombinadosCom();
    }
    Statistics.Update();
    co_await Seconds(kTickSeconds);
  }
}

bool Board::TemObjetoPodeCair(int column, int row) const {
  const Token* token = BoardTokenInColunaLinha(column, row);
  return token && token->PodeCair();
}

void Board::DerrubaObjeto(Token* token, int column, int row) {
  if (token) token->Derruba(column, row);
}

// Slides wait until no token can drop. A drop that a slide makes possible comes with the next
// tick.
void Board::VerificaQuedas() {
  while (DropTokens()) {
  }
  while (SlideTokens()) {
  }
}

// One pass goes from the top row down, so stacks need several: with tokens in rows 3 and 4 above
// an empty row 5, row 4 moves first and row 3 can follow in the next pass. The result tells
// VerificaQuedas to go on.
bool Board::DropTokens() {
  bool moved = false;
  for (int row = 0; row <= kLastSourceRow; ++row) {
    for (int column = kBoardColumns - 1; column >= 1; --column) {
      if (!TemObjetoPodeCair(column, row)) continue;
      const BoardTab* cell = BoardTabinColunaLinha(column, row);
      if (const BoardTab* landing = cell->Token->PodePularLinhasEmBranco() ? JumpTarget(cell) : nullptr) {
        DerrubaObjeto(cell->Token, column, landing->Linha);
        moved = true;
        // The rest of this row waits for the next pass, which the true result brings about.
        break;
      }
      // Row stops at kBoardRows - 3, so there is a cell below and no null test is needed.
      if (cell->Down()->PodeCairAqui()) {
        DerrubaObjeto(cell->Token, column, row + 1);
        moved = true;
      }
    }
  }
  return moved;
}

bool Board::SlideTokens() {
  bool moved = false;
  for (int column = kBoardColumns - 1; column >= 1; --column) {
    for (int row = 0; row <= kLastSourceRow; ++row) {
      if (!TemObjetoPodeEscorrerLaterais(column, row)) continue;
      const BoardTab* cell = BoardTabinColunaLinha(column, row);
      const BoardTab* target = SlideTarget(cell);
      if (!target || !cell->Token->NaPosicaoAnexado()) continue;
      DerrubaObjeto(cell->Token, target->Coluna, target->Linha);
      moved = true;
      // At most one token slides out of each column in a pass.
      break;
    }
  }
  return moved;
}

void Board::VerificaCombinadosCom() {
  // All partners are found first, so that lines which cross are seen as one group.
  for (BoardTab* cell : Tabs) cell->CheckCombinadosCom();
  for (const BoardTab* cell : Tabs) {
    if (cell->Token && cell->Token->CombinandoComTotal() > 1) cell->Token->FazCombinacao();
  }
}

}  // namespace game
