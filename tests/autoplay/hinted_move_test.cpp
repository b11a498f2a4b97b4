#include "autoplay/hinted_move.h"

#include <gtest/gtest.h>

#include "autoplay/board_view.h"
#include "core/main.h"
#include "level/hint_arrow.h"
#include "support/played_board.h"

namespace game {
namespace {

// The only line runs through the tomato that the big rock still covers, once the rock's right-hand pieces are broken
// and a tomato has fallen beside it. A person sees two tomatoes and a rock; the game sees a line, and so does not
// shuffle.
TEST(HintedMove, LeadsToALineThatABigRockHides) {
  PlayedBoard board({"..a.", "..b.", "___c", "_@_d", "___a"}, [](LevelFile& level) {
    BoardTabSave& centre = EntryAt(level, {2, 4});
    centre.Token = "tk_tomato";
    centre.TokenFixo = true;
  });
  for (const Cell piece : {Cell{3, 3}, Cell{3, 4}, Cell{3, 5}}) {
    for (int hit = 0; hit < 3; ++hit) board.At(piece).QuebraSeTiverAlgo(0);
  }
  board.Settle();
  ASSERT_EQ(board.Letters(), (Rows{".._.", ".._.", "##_c", "#@ad", "##ba"}));
  Random random(1);
  EXPECT_FALSE(ChooseMove(BoardView(*board.operator->()), random));
  EXPECT_FALSE(ReadHint(board.Game)) << "no hint is shown yet";

  PlayerData().ShowHint = true;
  ASSERT_TRUE(
      board.Game.WaitUntil([] { return HintArrow::instance && HintArrow::instance->Owner()->ActiveInScene(); }, 15));
  const std::optional<Move> hinted = ReadHint(board.Game);
  ASSERT_TRUE(hinted);
  EXPECT_EQ(hinted->From, Place(4, 5));
  EXPECT_EQ(hinted->To, Place(4, 4));
  const int matches = board->Statistics.Matchs;
  board.Swap(hinted->From, hinted->To);
  EXPECT_EQ(board->Statistics.Matchs, matches + 1);
}

}  // namespace
}  // namespace game
