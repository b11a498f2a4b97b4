#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_tab.h"
#include "board/level_file.h"
#include "player/board_hand.h"
#include "tokens/token.h"

namespace game {

// A level drawn in letters, whose first letter is the cell {1, 1}:
//
//   a to f  a colour            ?  any colour         _  an empty cell      .  no cell
//   R  rock      X  box         M  metal     V  lava  E  earth   N  nugget earth   H  earth hiding a bomb
//   D  dynamite  B  bomb        T  barrel    I  imp   C  coin    K  key 1          L  lock 1
//   W  well      O  an egg      @  the centre of a big rock, which covers the eight cells around it
using Rows = std::vector<std::string>;
using board_hand::Cell;

// Nothing refills, there are 100 moves, and the only goal is out of reach.
LevelFile LevelFromRows(const Rows& rows);
BoardTabSave& EntryAt(LevelFile& level, Cell cell);
void AllowRefill(LevelFile& level);

// The level screen in a running game, without help or hints, playing a level that `edit` may add to. As in any level,
// lines that stand ready at the start get new colours.
class PlayedBoard {
 public:
  using Edit = std::function<void(LevelFile&)>;

  explicit PlayedBoard(const Rows& rows, const Edit& edit = {}, SessionOptions options = {});
  // Starts another level on the same screen, and returns in the frame in which it begins to play.
  void Play(const LevelFile& level);

  Session Game;

  Board* operator->() const { return Board::board; }
  BoardTab& At(Cell cell) const { return *Board::board->BoardTabinColunaLinha(cell.x, cell.y); }
  Token* TokenAt(Cell cell) const { return At(cell).Token; }
  TipoToken KindAt(Cell cell) const { return At(cell).Kind(); }
  int Score() const { return Board::board->Statistics.Score; }
  // The board as it is now, in the size of the rows that it was made from. A big rock's pieces are '#'.
  Rows Letters() const;

  // Drags from one cell to the other, and settles.
  void Swap(Cell from, Cell to);
  void Tap(Cell cell) { Game.Tap(board_hand::PointOf(cell)); }
  // Waits until nothing has moved for half a second.
  void Settle();

 private:
  Cell size_;
};

}  // namespace game
