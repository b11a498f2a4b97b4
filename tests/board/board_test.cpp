/*
 * Plays small boards through taps, swaps and game time, and checks selection, hints, shuffles,
 * water, winning and the reuse of pooled objects. PlayedBoard turns rows of letters into a level,
 * lets a lambda edit it before play, and gives the rows back through Letters. Cells are {column,
 * row} counted from 1, and _ stands for an empty cell. What depends on falling or breaking is
 * checked after Settle, Wait or WaitUntil, which let the game run.
 */
#include <gtest/gtest.h>

#include "board/board_camera.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "level/level_ui.h"
#include "platform/input/gestures.h"
#include "platform/render/sprite_renderer.h"
#include "support/played_board.h"

namespace game {
namespace {

TEST(Board, ClicksSelectDeselectAndSwap) {
  PlayedBoard board({"..a", "aab"});
  board.Tap({1, 2});
  EXPECT_EQ(board->TokenTouch1.Get(), board.TokenAt({1, 2}));
  board.Tap({1, 2});
  EXPECT_FALSE(board->TokenTouch1);
  // {3, 1} is no neighbour of {1, 2}, so the second tap does not swap. The third swaps a with b,
  // row 2 becomes aaa and clears, and b falls back into it: one movement in all.
  for (const Cell cell : {Cell{1, 2}, {3, 1}, {3, 2}}) board.Tap(cell);
  board.Settle();
  EXPECT_EQ(board.Letters(), (Rows{".._", "__b"}));
  EXPECT_EQ(board->Statistics.Movements, 1);
}

TEST(Board, TheHintIsTheLongestLine) {
  PlayedBoard board({"..a....c", "aabaaccd"});
  ASSERT_TRUE(board->ShowHint(true));
  const ValidMoviment& best = board->ValidMovimentList.front();
  EXPECT_EQ(best.Origem.Get(), &board.At({3, 1}));
  EXPECT_EQ(best.HintArrowDirection, HintArrowDirection::Down);
  // Moving a down makes aaaaa, a line of five counted as 4; the other move makes ccc, counted as
  // 2.
  EXPECT_EQ(best.QtdeMatch, 4);
  EXPECT_EQ(board->ValidMovimentList.back().QtdeMatch, 2);
}

TEST(Board, OnlyABoardWithoutSwapOrPowerUpIsShuffled) {
  const struct {
    Rows rows;
    bool shuffled;
  } cases[] = {{{"abcde"}, true}, {{"a", "a", "b", "a"}, false}, {{"abcdD"}, false}};
  // No swap lines up abcde. In the column a, a, b, a the last two can change places to give three
  // a's, and D is a power-up, so those boards must stay as they are.
  for (const auto& [rows, shuffled] : cases) {
    PlayedBoard board(rows);
    EXPECT_EQ(board.Game.WaitUntil([&] { return board->FazendoShuffle; }, 9), shuffled) << rows.front();
    board.Settle();
    Rows now = board.Letters();
    EXPECT_EQ(now != rows, shuffled);
    EXPECT_TRUE(std::ranges::is_permutation(now.front(), rows.front()));
  }
}

TEST(Board, AnotherLevelCancelsAShuffle) {
  PlayedBoard board({"abcde"});
  board->FazShuffle(0, Vec3(0));
  board.Game.Wait(1);
  board.Play(LevelFromRows({"edcba"}));
  EXPECT_FALSE(board->FazendoShuffle);
  EXPECT_EQ(board.Game.Find("Furacao"), nullptr);
  board.Settle();
  EXPECT_EQ(board.Letters(), Rows{"edcba"});
}

TEST(Board, MudHoldsTheWaterBackAndTheFullWellWins) {
  PlayedBoard board({"..acd", "aabWe"}, [](LevelFile& level) {
    level.Info.WaterSource = true;
    level.Objetives.Orders.clear();
    EntryAt(level, {3, 2}).BlockWater = true;
  });
  board.Game.Wait(2);
  EXPECT_EQ(board.Letters(), (Rows{"..a__", "aabW_"}));
  EXPECT_TRUE(board.At({2, 2}).Water);
  EXPECT_FALSE(board.At({3, 2}).Water || board->IsWaterSpreading());
  ASSERT_EQ(board->Status, BoardStatus::bsPlaying);
  // The swap lines up three a's in row 2, which clears the BlockWater at {3, 2}, and the water can
  // then run on to {4, 2}.
  board.Swap({3, 1}, {3, 2});
  EXPECT_TRUE(board.Game.WaitUntil([&] { return board->Status == BoardStatus::bsCompleted; }, 10));
  EXPECT_TRUE(board.At({4, 2}).Water);
}

TEST(Board, AWinCollectsTheGoldAndSetsThePowerUpsOff) {
  PlayedBoard board({"..a.....D", "aab......"}, [](LevelFile& level) {
    level.Objetives.Orders.front() = {.Qtde = 3, .spriteId = "tk_tomato", .CustomerSpriteId = "customer_1"};
    EntryAt(level, {3, 1}).TokenSpecial = 1;
  });
  board.Game.Wait(1.5f);
  EXPECT_EQ(board->Statistics.TimePlaying, 0) << "the clock starts with the first move";
  board.Swap({3, 1}, {3, 2});
  ASSERT_TRUE(board.Game.WaitUntil([&] { return board->Status == BoardStatus::bsCompleted; }));
  // The line lay in row 2, away from the gold at {3, 1} and the D at {9, 1}; the win itself took
  // them.
  EXPECT_EQ(board.At({3, 1}).GoldTile, 0);
  EXPECT_FALSE(board.At({9, 1}).TemAlgo());
  EXPECT_EQ(board->Statistics.MovementsLeftOnLevelCompleted, 99);
  EXPECT_TRUE(Dialogs::IsThereAnyVisible());
}

TEST(Board, ASelectionEndsWithItsTokenAndBothSidesOfASwapMustBeFree) {
  PlayedBoard board({"abaa"});
  board.Tap({1, 1});
  const Token* selected = board.TokenAt({1, 1});
  board.TokenAt({1, 1})->Extermina();
  board.Game.Frame();
  // The pool hands the same object out again, so comparing addresses could not tell the new token
  // from the selected one.
  Token* reused = board.At({1, 1}).SpawnToken(false, TipoToken::Token);
  ASSERT_EQ(reused, selected);
  reused->TrocaTipo("tk_tomato");
  board.Settle();
  // Swapping the first two cells would give baaa, a line, so an unchanged row proves that this tap
  // did not swap.
  board.Tap({2, 1});
  EXPECT_EQ(board.Letters(), Rows{"abaa"}) << "the token that was selected is gone";

  board.TokenAt({2, 1})->SetPresoPattern(TabObstacle::Chain);
  board.Tap({1, 1});
  EXPECT_EQ(board.Letters(), Rows{"abaa"}) << "the selected token has been chained since";

  ASSERT_TRUE(board->TokenTouch1);
  board.Play(LevelFromRows({"abaa"}));
  EXPECT_FALSE(board->TokenTouch1);
}

TEST(Board, ADragOverADialogSwapsNothing) {
  PlayedBoard board({"abaa"});
  board.Tap({1, 1});
  Dialogs::ShowDialog(board->LevelInterface->formNoMovesLeft);
  board.Game.Settle();
  board.Swap({1, 1}, {2, 1});
  EXPECT_EQ(board.Letters(), Rows{"abaa"});
}

TEST(Board, PooledCellsAndTokensKeepNothingOfTheLastLevel) {
  // The new rows contain a move, {4, 2} down for three a's in row 3, so no shuffle disturbs the
  // comparison.
  const Rows rows{"abcde", "cdeab", "..aba"};
  PlayedBoard board({"MXHDa", "NVK_b", "_RI.L"}, [](LevelFile& level) {
    level.Info.WaterSource = true;
    EntryAt(level, {5, 1}).PresoPattern = TabObstacle::Chain;
    EntryAt(level, {5, 2}).Locked = 1;
    EntryAt(level, {2, 3}).Grass = true;
    EntryAt(level, {2, 3}).PortalIN = 1;
  });
  board.Game.Wait(1.5f);
  // Walks a copy, so that a kill which changes TokenList cannot upset the loop.
  for (Token* token : std::vector(board->TokenList)) {
    if (token->PodeSerMorto()) token->MataFromPowerUp(7, false);
  }
  // A different id from 7, so that this counts as a second explosion.
  board.TokenAt({3, 1})->MataFromPowerUp(8, false);
  // In the middle of every break and blast.
  board.Game.Wait(0.1f);
  board.Play(LevelFromRows(rows));
  board.Game.Wait(2);

  EXPECT_EQ(board.Letters(), rows);
  EXPECT_EQ(board.Score(), 0);
  for (const Token* token : board->TokenList) {
    EXPECT_TRUE(token->PodeFocar(true) && token->PodeCair() && !token->IsLeaving());
    EXPECT_EQ(token->tokenSprite->Owner()->Scale(), Vec3(1));
    EXPECT_EQ(token->tokenSprite->SortingOrder, Token::kPictureOrder);
    EXPECT_TRUE(token->tokenSprite->IsLive() && token->tokenSprite->Color.a == 1);
    EXPECT_EQ(token->SpawnAoMorrer, TipoToken::Token);
  }
  for (const BoardTab* cell : board->Tabs) {
    EXPECT_FALSE(cell->Water || cell->Grass || cell->Locked || cell->LastExplosionID || cell->PortalIN != -1);
    EXPECT_EQ(cell->FallBlockedTickCount, 0);
  }
}

TEST(Board, TheCameraFollowsGesturesInEveryLevel) {
  PlayedBoard board({"abaa"});
  BoardCamera& camera = *BoardCamera::instance;
  camera.RightBound = 25;
  for (const float x : {10.0f, 20.0f, 25.0f}) {
    // Switching the camera off and on must leave it listening exactly once: the second swipe moves
    // it from 10 to 20, not further. The third would reach 30 and is held at RightBound.
    camera.Owner()->SetActive(false)->SetActive(true);
    Gestures().TwoFingerSwipe(Gesture{.Delta = {-3, 0}});
    EXPECT_EQ(camera.Owner()->Position().x, x);
  }
}

}  // namespace
}  // namespace game
