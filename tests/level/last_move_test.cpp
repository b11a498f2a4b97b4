/*
 * Plays levels with a single move and checks which dialog comes first, the one for winning or the
 * one for having no moves left. Mostly the goal is reached only by what the move sets off, so the
 * game has to wait for the board to settle before it judges.
 */
#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "support/played_board.h"

namespace game {
namespace {

// Makes the level's only move, and names the first dialog that opens.
std::string DialogAfterLastMove(const Rows& rows, Cell from, Cell to, const PlayedBoard::Edit& setGoal) {
  PlayedBoard board(rows, [&](LevelFile& level) {
    level.Info.MovementsLimit = 1;
    // Has to come before the test's own goal is set, or that goal's order would be erased too.
    level.Objetives.Orders.clear();
    setGoal(level);
  });
  // Until the goals' rows are in view.
  board.Game.Wait(1.5f);
  board_hand::Swap(board.Game, from, to);
  board.Game.Await("a dialog", [] { return Dialogs::IsThereAnyVisible(); });
  return Dialogs::Modals.back()->Owner()->Name;
}

void AskForCorn(LevelFile& level) {
  level.Objetives.AddOrder() = {.Qtde = 3, .spriteId = "tk_corn", .CustomerSpriteId = "customer_1"};
}

TEST(LastMove, BreakingNuggetEarthWinsALevelThatAsksForIt) {
  for (const auto& [nuggets, dialog] : {std::pair{1, "formLevelCompleted"}, {2, "formNoMovesLeft"}}) {
    const auto goal = [wanted = nuggets](LevelFile& level) {
      level.Objetives.EarthGoldNugget.Qtde = wanted;
      EntryAt(level, {5, 1}).Token = "earth_gold_nugget_2";
    };
    // The swap turns "abaaN" into "baaaN", and the three a's clear beside the nugget earth. One
    // nugget is then enough for a goal of 1 but not for 2.
    EXPECT_EQ(DialogAfterLastMove({"abaaN"}, {1, 1}, {2, 1}, goal), dialog);
  }
}

TEST(LastMove, TheOfferWaitsForTheWater) {
  const auto goal = [](LevelFile& level) {
    level.Info.WaterSource = true;
    EntryAt(level, {2, 2}).BlockWater = true;
  };
  EXPECT_EQ(DialogAfterLastMove({"............", "abaa______W_"}, {1, 2}, {2, 2}, goal), "formLevelCompleted");
}

TEST(LastMove, TheOfferWaitsForALongFall) {
  const auto goal = [](LevelFile& level) {
    AskForCorn(level);
    level.Configuration.QuedaSpeed = 40;
  };
  // The swap lines up three a's in columns 3 to 5. Once they clear, the b above column 3 falls
  // next to the other two and makes the second match.
  EXPECT_EQ(DialogAfterLastMove({"..b...", "bbaaca"}, {6, 2}, {5, 2}, goal), "formLevelCompleted");
}

TEST(LastMove, TheOfferWaitsForAKeyToOpenItsLock) {
  const auto goal = [](LevelFile& level) {
    AskForCorn(level);
    // The three b's already lie in a row but are locked, so they can count only after the key has
    // come down.
    for (const int column : {7, 8, 9}) EntryAt(level, {column, 2}).Locked = 1;
  };
  EXPECT_EQ(DialogAfterLastMove({"...K.....", "acaa.Lbbb"}, {1, 2}, {2, 2}, goal), "formLevelCompleted");
}

}  // namespace
}  // namespace game
