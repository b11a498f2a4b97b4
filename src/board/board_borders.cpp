/*
 * Frames the open part of the board by putting border pieces on the closed cells around it.
 * CreateBorders needs two passes: the corners are chosen from the pieces that neighbouring cells
 * show, so all pieces must be set before the first corner is looked for.
 */
#include <algorithm>

#include "board/board.h"
#include "board/board_tab.h"

namespace game {
namespace {

struct Pieces {
  std::string_view First;
  std::string_view Second = {};
};

// The frame on a closed cell, by which of its neighbours are open: left 1, right 2, up 4, down 8.
constexpr Pieces kPieces[16] = {{""},   {"b4"},  {"b3"},  {"b4", "b3"}, {"b1"},       {"b11"}, {"b10"}, {"b15"},
                                {"b2"}, {"b12"}, {"b13"}, {"b14"},      {"b1", "b2"}, {"b16"}, {"b17"}, {"b9"}};

// A corner joins the pieces on the neighbour beside a cell and on the one above or below it.
struct Corner {
  // Offsets to the neighbour beside the cell and to the one above or below it.
  int Column, Row;
  std::array<std::string_view, 3> Beside, Across;
};
// The order counts: a corner's index plus one is the number given to SetQuina.
constexpr Corner kCorners[] = {
    {1, 1, {"b2", "b13", "b17"}, {"b3", "b13", "b14"}},
    {1, -1, {"b1", "b10", "b17"}, {"b3", "b10", "b15"}},
    {-1, -1, {"b1", "b11", "b16"}, {"b4", "b11", "b15"}},
    {-1, 1, {"b2", "b12", "b16"}, {"b4", "b12", "b14"}},
};

}  // namespace

bool Board::EmptyTab(int column, int row) const {
  const BoardTab* cell = BoardTabinColunaLinha(column, row);
  // A place outside the grid counts as closed, so no piece faces it.
  return !cell || cell->IsInvisibleOrLocked();
}

bool Board::TemEstaBorda(std::string_view id, int column, int row) const {
  const BoardTab* cell = BoardTabinColunaLinha(column, row);
  return cell && (cell->Border1() == id || cell->Border2() == id);
}

void Board::CreateBorders() {
  for (BoardTab* cell : Tabs) {
    cell->ClearBorders();
    if (!cell->IsInvisibleOrLocked()) continue;
    const auto open = [&](int columns, int rows) {
      return EmptyTab(cell->Coluna + columns, cell->Linha + rows) ? 0 : 1;
    };
    // Open to the left and above gives 1 + 4 = 5, which is "b11".
    const Pieces& pieces = kPieces[open(-1, 0) + 2 * open(1, 0) + 4 * open(0, -1) + 8 * open(0, 1)];
    cell->SetBorder1(pieces.First);
    cell->SetBorder2(pieces.Second);
  }
  const auto showsAny = [this](const auto& ids, int column, int row) {
    return std::ranges::any_of(ids, [&](std::string_view id) { return TemEstaBorda(id, column, row); });
  };
  for (BoardTab* cell : Tabs) {
    for (int number = 1; number <= 4 && cell->IsInvisibleOrLocked(); ++number) {
      const Corner& corner = kCorners[number - 1];
      // For number 1, "b2" on the right neighbour and "b3" on the one below both border the same
      // open cell, diagonally down to the right.
      if (showsAny(corner.Beside, cell->Coluna + corner.Column, cell->Linha) &&
          showsAny(corner.Across, cell->Coluna, cell->Linha + corner.Row)) {
        cell->SetQuina(number);
      }
    }
    cell->Configure();
  }
}

}  // namespace game
