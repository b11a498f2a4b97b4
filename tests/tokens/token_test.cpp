/*
 * Plays small boards drawn as text and checks what matches, blasts, errands and player power-ups
 * leave behind. A test builds a PlayedBoard from rows of letters, acts on it through taps, swaps
 * or direct calls on tokens, lets game time pass, then compares letters, score and counters. Cells
 * are given as column and row, counted from 1, with row 1 the first string and the last string at
 * the bottom. In the letters read back, a dot keeps its place and an underscore marks a cell whose
 * token has gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/main.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "support/played_board.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"
#include "tokens/score_effect.h"

namespace game {
namespace {

// Adds a corner with a swap of its own, so that the board is never shuffled for want of a move.
Rows Spare(Rows rows) {
  // Only the last row gets letters: "aab" becomes "aab.efee", where swapping the first e with the
  // f gives "feee". The other rows get as many dots, which keeps the widths equal.
  for (std::string& row : rows) row += &row == &rows.back() ? ".efee" : ".....";
  return rows;
}

PlayedBoard::Edit Held(Cell cell, TabObstacle overlay) {
  // Captures by value, because the edit runs after this call has returned.
  return [=](LevelFile& level) { EntryAt(level, cell).PresoPattern = overlay; };
}

void SetOff(PlayedBoard& board, Cell cell) {
  board.Tap(cell);
  board.Tap(cell);
  board.Game.Wait(1);
  board.Settle();
}

// Returns a reference to the live record, so a test can hold it and see Qtde go from 1 to 0 when
// the power-up is spent.
PowerUpSave& Charge(LevelPowerUps kind) {
  LevelPowerUp* button = LevelPowerUpBar::instance->GetPowerUp(kind);
  button->ShowUnlock();
  return *button->PowerUpSave;
}

// Does not settle the board: the shovel test does so itself, while the lightning tests step in
// during the strike.
void Aim(PlayedBoard& board, std::string_view button, Cell cell) {
  board.Game.Wait(1);
  board.Game.Tap(button);
  board.Game.Wait(1.2f);
  board.Tap(cell);
}

TEST(Matching, LongerLinesLeaveStrongerPowerUps) {
  const struct {
    Rows rows;
    TipoToken leaves;
    int score;
  } cases[] = {
      {{"..a", "aab"}, TipoToken::Token, 30},
      {{"..a.", "aaba"}, TipoToken::BoardPowerUp_Dynamite, 60},
      {{"..a..", "aabaa"}, TipoToken::BoardPowerUp_Bomb, 90},
      {{"..a..", "aabaa", "..a..", "..a.."}, TipoToken::BoardPowerUp_TNTBarrel, 150},
  };
  for (const auto& [rows, leaves, score] : cases) {
    PlayedBoard board(Spare(rows));
    // The a of the top row changes places with the b below it, so "aaba" becomes a line of four. A
    // power-up formed there falls to the bottom of column 3, hence the check in the last row.
    board.Swap({3, 1}, {3, 2});
    EXPECT_EQ(board.KindAt({3, static_cast<int>(rows.size())}), leaves) << score;
    EXPECT_EQ(board.Score(), score);
    EXPECT_EQ(board->Statistics.Movements, 1);
  }
}

TEST(Matching, ASwapWithoutALineGoesBackAndTwoLinesMultiply) {
  PlayedBoard board(Spare({"bbac", "aabd"}));
  const Rows before = board.Letters();
  board.Swap({4, 1}, {4, 2});
  EXPECT_EQ(board.Letters(), before);
  EXPECT_EQ(board->Statistics.Movements, 0);
  board.Swap({3, 1}, {3, 2});
  // One swap completes "bbb" above and "aaa" below: the first line gives 30 and the second counts
  // double.
  EXPECT_EQ(board.Score(), 30 + 60);
  EXPECT_EQ(board->Statistics.Movements, 1);
}

TEST(Matching, AChainSpoilsThePowerUpAndBreaksOnce) {
  PlayedBoard board(Spare({"..a.", "aaba"}), Held({1, 2}, TabObstacle::Chain));
  board_hand::Swap(board.Game, {3, 1}, {3, 2});
  board.Game.Await("the line", [&] { return board.Score() > 0; });
  // Hits the chained token again before the board has settled; this must not count as a second
  // break.
  board.TokenAt({1, 2})->Mata(1, true, false, 0);
  board.Settle();
  // A free line of four leaves dynamite, but with a chained a in it the b just falls into the gap.
  // The a itself survives, as the chain took the hit.
  EXPECT_EQ(board.Letters()[1].substr(0, 4), "a_b_");
  EXPECT_EQ(board.Score(), 60 + 150);
  EXPECT_EQ(board->Objectives->Chain.QtdeCompleted, 1);
}

TEST(Matching, TwoFingersCannotShareTheLastMove) {
  PlayedBoard board(Rows{"abaa.cdcc"}, [](LevelFile& level) { level.Info.MovementsLimit = 1; });
  // Both swaps are asked for before any time passes. The first makes "baaa" and spends the only
  // move, so the second, which would make "dccc", has to be refused.
  board.TokenAt({1, 1})->TrocaPosicoes(board.TokenAt({2, 1}), false);
  board.TokenAt({6, 1})->TrocaPosicoes(board.TokenAt({7, 1}), false);
  board.Game.Wait(1);
  EXPECT_EQ(board.Letters(), Rows{"b___.cdcc"});
  EXPECT_EQ(board->Statistics.Movements, 1);
}

TEST(Explosions, EachPowerUpReachesItsOwnPattern) {
  // The counts leave out the power-up's own cell. A V gives 300, so a D in the middle of the field
  // scores 4 * 300 = 1200.
  const std::pair<char, int> reaches[] = {{'D', 4}, {'B', 8}, {'T', 12}};
  for (const auto& [powerUp, cells] : reaches) {
    Rows rows(5, "VVVVV");
    rows[2][2] = powerUp;
    PlayedBoard board(Spare(rows));
    SetOff(board, {3, 3});
    EXPECT_EQ(board.Score(), 300 * cells) << powerUp;
    EXPECT_EQ(board->Statistics.Movements, 0);
  }
}

TEST(Explosions, OneSetsOffTheNextWhichKillsImpsButNotLocks) {
  PlayedBoard board(Spare({"..L.", "aDDI"}));
  // The imp in column 4 is two cells from the tapped D, so its end shows that the second D went
  // off too.
  SetOff(board, {2, 2});
  board.Game.Wait(1);
  EXPECT_EQ(board.Letters()[1].substr(0, 4), "____");
  EXPECT_EQ(board.KindAt({3, 1}), TipoToken::Lock1);
  EXPECT_TRUE(board->ImpList.empty());
}

TEST(Damage, HitsInOneInstantScoreAndCountOnce) {
  PlayedBoard board(Spare({"a.V.M.H"}));
  for (const int column : {1, 3, 5, 7}) {
    Token* token = board.TokenAt({column, 1});
    // Five hits with no time between them must act as one: the sum stays 680 and the counters stay
    // at 1.
    for (int hit = 0; hit < 5; ++hit) token->MataFromPowerUp(0, true);
  }
  board.Game.Wait(1.5f);
  EXPECT_EQ(board.Score(), 30 + 300 + 250 + 100);
  EXPECT_EQ(board->Objectives->Metal.QtdeCompleted, 1);
  EXPECT_EQ(board->Objectives->Earth.QtdeCompleted, 1);
  EXPECT_EQ(board.KindAt({7, 1}), TipoToken::BoardPowerUp_Bomb);
}

TEST(Errands, AKeyBringsTheLockedPiecesBackWhole) {
  PlayedBoard board(Spare({"K.L.V"}), [](LevelFile& level) { EntryAt(level, {5, 1}).Locked = 1; });
  Token* lava = board.TokenAt({5, 1});
  // A locked piece stands on its cell but is missing from TokenList. Once freed it must be listed
  // exactly once, as the same object.
  EXPECT_EQ(std::ranges::count(board->TokenList, lava, &Ref<Token>::Get), 0);
  board.Game.Wait(9);
  EXPECT_EQ(board.Letters()[0].substr(0, 5), "_._.V");
  EXPECT_EQ(std::ranges::count(board->TokenList, lava, &Ref<Token>::Get), 1);
  EXPECT_TRUE(lava->StoneLava->IsLive());
  EXPECT_EQ(lava->StoneLava->Color.a, 1);
}

TEST(Errands, ALevelItemCountsAtTheBottomOnly) {
  PlayedBoard board(Spare({"O...", "abaa"}), [](LevelFile& level) {
    level.Objetives.AddOrder() = {.Qtde = 2, .spriteId = "item_egg", .CustomerSpriteId = "customer_2"};
  });
  board.Game.Wait(4);
  EXPECT_EQ(board.KindAt({1, 1}), TipoToken::AnimalItem);
  // The item rests on this token in the bottom row, so removing it lets the item drop to where it
  // counts. Two are asked for, so the order stays open at 1 of 2.
  board.TokenAt({1, 2})->Extermina();
  board.Game.Wait(5);
  EXPECT_TRUE(board->AnimalsItemsList.empty());
  EXPECT_EQ(board->Objectives->Orders.back().QtdeCompleted, 1);
}

TEST(Errands, AnImpSpreadsOnlyOntoFreeTokens) {
  PlayedBoard board(Spare({"aIb"}), Held({1, 1}, TabObstacle::Chain));
  EXPECT_TRUE(board.TokenAt({2, 1})->CheckGrowImp());
  // The first call turned the b into an imp. What is left beside this imp is the chained a and the
  // new imp, so it has nowhere to go.
  EXPECT_FALSE(board.TokenAt({2, 1})->CheckGrowImp());
  EXPECT_EQ(board.Letters()[0].substr(0, 3), "aII");
}

TEST(PlayerPowerUps, TheShovelDigsUntilTheCellIsClear) {
  PlayedBoard board(Spare({"M.a.b.I"}), Held({3, 1}, TabObstacle::Ice));
  // The second dig takes only the ice and leaves the a beneath it, so the letters do not change.
  const std::pair<int, const char*> digs[] = {{1, "_.a.b.I"}, {3, "_.a.b.I"}, {5, "_.a._.I"}};
  for (const auto& [column, leaves] : digs) {
    const PowerUpSave& shovel = Charge(LevelPowerUps::Shovel);
    Aim(board, "btShovel", {column, 1});
    board.Settle();
    EXPECT_EQ(board.Letters()[0].substr(0, 7), leaves);
    EXPECT_EQ(shovel.Qtde, 0);
  }
  EXPECT_FALSE(board.TokenAt({3, 1})->IsPreso());

  const PowerUpSave& shovel = Charge(LevelPowerUps::Shovel);
  Aim(board, "btShovel", {7, 1});
  EXPECT_EQ(shovel.Qtde, 1) << "an imp is no target";
  EXPECT_EQ(LevelPowerUpBar::instance->ActivePowerUp(), nullptr);
}

TEST(PlayerPowerUps, LightningStrikesOneColourAndLeavesSurvivorsVisible) {
  PlayedBoard board(Spare({"ababaca"}), Held({3, 1}, TabObstacle::Ice));
  Charge(LevelPowerUps::Lightning);
  Aim(board, "btLightning", {1, 1});
  // The last target goes back to the pool meanwhile, and another token takes its place.
  board.At({7, 1}).Token->Extermina();
  board.Game.Wait(0.1f);
  board.At({7, 1}).SpawnToken(false, TipoToken::Token)->TrocaTipo("tk_apple");
  board.Settle();
  // Columns 1 and 5 are struck, the iced a in column 3 survives, and the d in column 7 is the
  // newcomer, which must not be hit in place of the old target.
  EXPECT_EQ(board.Letters()[0].substr(0, 7), "_bab_cd");
  EXPECT_EQ(board.TokenAt({3, 1})->tokenSprite->Color.a, 1);
  EXPECT_EQ(board.TokenAt({3, 1})->Obstacle->Sprite->Name, "ice_02");
}

TEST(PlayerPowerUps, TheWhirlwindMixesTheTokensAndLosesNone) {
  PlayedBoard board({"ab.cd.ef.D", "cd.ef.ab.R"});
  const Rows before = board.Letters();
  const PowerUpSave& whirlwind = Charge(LevelPowerUps::Whirlwind);
  board.Game.Wait(1);
  board.Game.Tap("btWhirlwind");
  // Waits for the mixing to begin, so that the letters are not compared before anything has moved.
  board.Game.Await("the whirlwind", [&] { return board->FazendoShuffle; });
  board.Settle();
  const Rows after = board.Letters();
  EXPECT_NE(after, before);
  // The rows are joined because a token may change rows; the power-up letters count as well.
  EXPECT_TRUE(std::ranges::is_permutation(after[0] + after[1], before[0] + before[1]));
  EXPECT_EQ(whirlwind.Qtde, 0);
}

TEST(PlayerPowerUps, ADialogEndsTheAimingAndIsNotLeftBehindTheBoard) {
  PlayedBoard board(Spare({"a"}));
  const PowerUpSave& shovel = Charge(LevelPowerUps::Shovel);
  board.Game.Wait(1);
  board.Game.Tap("btShovel");
  board.Game.Key("Escape");
  board.Game.Wait(1.2f);
  EXPECT_FALSE(LevelPowerUpBar::instance->IsDarkening());
  board.Tap({1, 1});
  EXPECT_EQ(shovel.Qtde, 1);
}

TEST(PlayerPowerUps, ARestartEndsTheLightning) {
  const Rows rows = Spare({"abaca"});
  PlayedBoard board(rows);
  Charge(LevelPowerUps::Lightning);
  Aim(board, "btLightning", {1, 1});
  // Without this the restart might come when no strike is running, and the checks below would
  // prove nothing.
  ASSERT_TRUE(LevelPowerUpBar::instance->UsingPowerUp);
  board.Play(LevelFromRows(rows));
  board.Settle();
  EXPECT_EQ(board.Letters(), rows);
  EXPECT_EQ(board.Game.Find("Bolt"), nullptr);
}

TEST(ScoreEffect, ShowsFractionsButCreditsWholePoints) {
  PlayedBoard board(Spare({"a"}));
  const float total = PlayerData().Score;
  ScoreEffect::Spawn(30, Vec3(0), 1.25f);
  // 30 * 1.25 is 37.5: the label shows the fraction, while both the level and the saved total gain
  // 37.
  EXPECT_EQ(board.Score(), 37);
  EXPECT_EQ(PlayerData().Score, total + 37);
  EXPECT_EQ(FindComponent<ScoreEffect>()->label->Value(), "+37.5");
}

}  // namespace
}  // namespace game
