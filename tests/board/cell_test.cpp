/*
 * Hits cells directly or with a line, and checks what breaks, what is left, and what is scored,
 * paid and counted. QuebraSeTiverAlgo takes an explosion id: a repeated id such as 1 counts once
 * for a cell, while 0 can count at each call. Breaking takes game time, so the tests let the board
 * run before they read what it leaves.
 */
#include <gtest/gtest.h>

#include "core/main.h"
#include "support/played_board.h"

namespace game {
namespace {

TEST(Cell, EachObstacleBreaksAfterItsHitsAndCountsOnce) {
  const struct {
    const char* letter;
    int hits;
    BoardObjective BoardObjectives::*goal;
    const char* leaves;
  } cases[] = {
      {"R", 2, &BoardObjectives::Rock, "_"},  {"X", 1, &BoardObjectives::Box, "_"},
      {"M", 3, &BoardObjectives::Metal, "_"}, {"E", 2, &BoardObjectives::Earth, "_"},
      {"H", 2, &BoardObjectives::Earth, "B"}, {"N", 2, &BoardObjectives::EarthGoldNugget, "_"},
  };
  for (const auto& [letter, hits, goal, leaves] : cases) {
    PlayedBoard board({letter});
    // M needs 3 hits: ids 1 and 2 are sent twice each but count as two, and the first call with 0
    // below is the third.
    for (int explosion = 1; explosion < hits; ++explosion) {
      EXPECT_TRUE(board.At({1, 1}).QuebraSeTiverAlgo(explosion));
      EXPECT_TRUE(board.At({1, 1}).QuebraSeTiverAlgo(explosion));
      board.Settle();
    }
    EXPECT_EQ(board.Letters(), Rows{letter}) << "one explosion hits once";
    board.At({1, 1}).QuebraSeTiverAlgo(0);
    const int score = board.Score();
    board.At({1, 1}).QuebraSeTiverAlgo(0);
    EXPECT_EQ(board.Score(), score) << letter << " scored again while it broke";
    board.Game.Wait(2.5f);
    EXPECT_EQ(board.Letters(), Rows{leaves}) << letter;
    EXPECT_EQ((board->Objectives->*goal).QtdeCompleted, 1) << letter;
  }
}

TEST(Cell, AnExplosionIsNotRememberedForWhatTheCellDoesNotBreak) {
  PlayedBoard board({"I.V.C"});
  for (const Cell cell : {Cell{1, 1}, Cell{3, 1}, Cell{5, 1}}) {
    EXPECT_EQ(board.At(cell).QuebraSeTiverAlgo(7), cell.x == 5);
    // The same id again: had the cell noted 7 for a hit that broke nothing, the token would ignore
    // this one and stay.
    if (board.TokenAt(cell)) board.TokenAt(cell)->MataFromPowerUp(7, false);
  }
  board.Settle();
  EXPECT_EQ(board.Letters(), Rows{"_._._"});
  EXPECT_EQ(board->Statistics.GoldNugget, 1);
}

TEST(Cell, ABigRockFreesItsCentreAfterTheLastPieceAndPaysOnce) {
  PlayedBoard board({"___", "_@_", "___"});
  const auto smash = [&](Cell cell) {
    for (int hit = 0; hit < 3; ++hit) board.At(cell).QuebraSeTiverAlgo(0);
  };
  for (const Cell cell : {Cell{1, 1}, {2, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}}) smash(cell);
  board.Game.Wait(1.2f);
  EXPECT_EQ(board.Letters(), (Rows{"__#", "_@_", "__#"}));
  smash({3, 1});
  smash({3, 3});
  board.Game.Wait(0.4f);
  // An extra update soon after the last hits must not pay again: the score stays at 8 pieces of
  // 200, which is 1600.
  board->UpdateBigRockBorders();
  board.Game.Wait(1.5f);
  EXPECT_TRUE(board.At({2, 3}).TemToken());
  EXPECT_EQ(board.Score(), 8 * 200);
  EXPECT_EQ(board->Objectives->EarthGoldNugget.QtdeCompleted, 1);
}

TEST(Cell, ALineCollectsOneLayerOfEachCell) {
  PlayedBoard board({"..a", "aab"}, [](LevelFile& level) {
    EntryAt(level, {1, 2}).TokenSpecial = EntryAt(level, {2, 2}).TokenSpecial = 2;
    EntryAt(level, {2, 2}).Grass = EntryAt(level, {3, 2}).BlockWater = true;
  });
  const auto coins = PlayerData().Gold;
  board.Swap({3, 1}, {3, 2});
  EXPECT_EQ(board.At({1, 2}).GoldTile, 0);
  // The grass at {2, 2} is the layer this line took, so the gold there stays and only {1, 2} pays,
  // 50 coins.
  EXPECT_EQ(board.At({2, 2}).GoldTile, 1);
  EXPECT_FALSE(board.At({2, 2}).Grass || board.At({3, 2}).BlockWater);
  EXPECT_EQ(PlayerData().Gold, coins + 50);
  EXPECT_EQ(PlayerData().GoldCollected, std::vector<std::string>{"50_1_2"});
}

TEST(Cell, AKeyOpensOnlyItsOwnAreaAndTheFrameFollows) {
  PlayedBoard board({"K.LVR"}, [](LevelFile& level) {
    EntryAt(level, {4, 1}).Locked = 1;
    EntryAt(level, {5, 1}).Locked = 2;
  });
  const BoardTab& lava = board.At({4, 1});
  EXPECT_EQ(lava.Border1(), "b4");
  EXPECT_EQ(board.At({2, 1}).Border2(), "b3");
  // {0, 0} lies outside the rows, but the frame has a corner there.
  EXPECT_TRUE(board.At({0, 0}).Quina(1));
  ASSERT_TRUE(board.Game.WaitUntil([&] { return !lava.IsInvisibleOrLocked(); }, 10));
  board.Game.Wait(0.5f);
  EXPECT_EQ(lava.Border1(), "");
  // Opening the area must enter its token in TokenList once, neither leaving it out nor adding it
  // twice.
  EXPECT_EQ(std::ranges::count(board->TokenList, lava.Token.Get(), &Ref<Token>::Get), 1);
  EXPECT_EQ(board.At({5, 1}).Border1(), "b4");
  EXPECT_FALSE(board.At({5, 1}).QuebraSeTiverAlgo(0));
}

}  // namespace
}  // namespace game
