/*
 * Lets boards settle without a swap and compares the letters, to pin down which token moves into
 * which gap. A straight fall comes before a slide, and an item, unlike a plain token, can jump
 * over missing cells. Level edits add ice, chains, portals and refilling.
 */
#include <gtest/gtest.h>

#include "support/played_board.h"

namespace game {
namespace {

TEST(Gravity, TokensFallSlideAndJump) {
  const struct {
    const char* rule;
    Rows before, after;
  } cases[] = {
      {"a stack falls in order", {"a", "b", "_", "_"}, {"_", "_", "a", "b"}},
      {"earth falls and a box does not", {"E.X", "_._"}, {"_.X", "E._"}},
      {"left wins over right", {"RaR", "_R_"}, {"R_R", "aR_"}},
      {"what can be fed from above takes no slide", {"ab", "R_"}, {"a_", "Rb"}},
      {"a plain token does not jump", {"a", ".", "_"}, {"a", ".", "_"}},
      {"an item jumps four rows", {"O", ".", ".", ".", ".", "_", "R"}, {"_", ".", ".", ".", ".", "O", "R"}},
      {"but not five", {"O", ".", ".", ".", ".", ".", "_"}, {"O", ".", ".", ".", ".", ".", "_"}},
  };
  for (const auto& [rule, before, after] : cases) {
    PlayedBoard board(before);
    board.Settle();
    EXPECT_EQ(board.Letters(), after) << rule;
  }
}

TEST(Gravity, OfTwoTokensTheOneFurtherRightSlidesFirst) {
  PlayedBoard board({"aRb", "RRR"});
  // The gap at {2, 2} lies under a rock that stays put, so only a slide by a or b can fill it.
  board.TokenAt({2, 2})->Extermina();
  board.Settle();
  EXPECT_EQ(board.Letters(), (Rows{"aR_", "RbR"}));
}

TEST(Gravity, IceFallsAndAChainHolds) {
  PlayedBoard board({"a.b", "_._"}, [](LevelFile& level) {
    EntryAt(level, {1, 1}).PresoPattern = TabObstacle::Ice;
    EntryAt(level, {3, 1}).PresoPattern = TabObstacle::Chain;
  });
  board.Settle();
  EXPECT_EQ(board.Letters(), (Rows{"_.b", "a._"}));
}

TEST(Gravity, APortalFeedsItsFirstExitUntilThatIsFull) {
  PlayedBoard board({"a._._", "b._._", "c...."}, [](LevelFile& level) {
    // c goes through first and drops to {3, 2}, then b follows and stops at {3, 1}. After that a
    // waits at {1, 3}, although the exit at {5, 1} is free.
    EntryAt(level, {1, 3}).PortalIN = EntryAt(level, {3, 1}).PortalOUT = EntryAt(level, {5, 1}).PortalOUT = 2;
  });
  board.Settle();
  EXPECT_EQ(board.Letters(), (Rows{"_.b._", "_.c._", "a...."}));
  EXPECT_TRUE(board.TokenAt({3, 1})->NaPosicaoAnexado());
}

TEST(Gravity, OnlyTheTopCellOfAColumnRefillsIt) {
  PlayedBoard board({"_._", "_._"}, [](LevelFile& level) {
    AllowRefill(level);
    // NoSpawn on the top cell leaves {3, 2} empty as well, for nothing else feeds that column.
    EntryAt(level, {3, 1}).NoSpawn = true;
  });
  board.Settle();
  EXPECT_TRUE(board.At({1, 1}).TemToken() && board.At({1, 2}).TemToken());
  EXPECT_FALSE(board.At({3, 1}).TemAlgo() || board.At({3, 2}).TemAlgo());
}

TEST(Gravity, ALineThatFallsTogetherIsMatchedWithoutAMove) {
  PlayedBoard board({"a..", "_aa"});
  board.Settle();
  EXPECT_EQ(board.Letters(), (Rows{"_..", "___"}));
  EXPECT_EQ(board->Statistics.Movements, 0);
}

}  // namespace
}  // namespace game
