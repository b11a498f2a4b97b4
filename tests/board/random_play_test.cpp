/*
 * Plays up to a hundred seeded games on a crowded board and checks, once each has settled, that
 * cells and tokens still agree about where each token is. BusyLevel builds the level, ActAtRandom
 * makes one swap or a few taps at a time, and ExpectSoundBoard judges the result. One Random per
 * game feeds both the level and the actions, so an added or removed draw changes what follows for
 * that seed.
 */
#include <gtest/gtest.h>

#include "core/main.h"
#include "support/played_board.h"

namespace game {
namespace {

constexpr int kGamesInAPart = 10;
constexpr int kActionsInAGame = 30;

// Every piece, with a lock's area on the right, a portal over the hole, and water along the bottom.
LevelFile BusyLevel(Random& random) {
  LevelFile level = LevelFromRows({"?????K??????", "?????????L??", "????????????", "?????..?????", "????????????",
                                   "????????___?", "????????_@_?", "????????___?", "??????W?????"});
  AllowRefill(level);
  level.Info.AvailableTokens.resize(4);
  level.Info.WaterSource = true;
  level.Info.WaterSourceRow = 9;
  level.Configuration.QuedaSpeed = 600;
  const LevelFile pieces = LevelFromRows({"RXMVENHDBTIC", "OD"});
  for (const BoardTabSave& piece : pieces.BoardTabs) {
    // Int leaves its upper end out, so this picks columns 1 to 5 and rows 2 to 9, clear of the
    // key, portal, big rock and well. A later piece may replace an earlier one.
    BoardTabSave& entry = EntryAt(level, {random.Int(1, 6), random.Int(2, 10)});
    entry.TipoToken = piece.TipoToken;
    entry.Token = piece.Token;
  }
  for (BoardTabSave& entry : level.BoardTabs) {
    // The cells written as _ around the centre become the pieces of its big rock.
    if (entry.EmptyAtStart) entry.TipoToken = TipoToken::Bigrock_01;
    if (entry.Coluna >= 11 && entry.Linha <= 3) entry.Locked = 1;
    entry.TokenSpecial = random.Int(0, 8) == 0;
    entry.Grass = random.Int(0, 8) == 0;
    entry.BlockWater = entry.Coluna == 2;
    if (entry.TipoToken == TipoToken::Token && entry.PresoPattern == TabObstacle::None && random.Int(0, 10) == 0) {
      entry.PresoPattern = random.Int(0, 2) == 0 ? TabObstacle::Chain : TabObstacle::Ice;
    }
  }
  EntryAt(level, {6, 3}).PortalIN = EntryAt(level, {6, 5}).PortalOUT = 1;
  return level;
}

// Mostly swaps that work, so that the board is busy, and never waiting for it to settle.
void ActAtRandom(PlayedBoard& board, Random& random) {
  const Cell cell{random.Int(1, 13), random.Int(1, 10)};
  const int choice = random.Int(0, 10);
  // Six choices in ten come here; with no hint to follow, control falls through to the swap of
  // nearby cells.
  if (choice < 6 && board->ShowHint(true) && !board->ValidMovimentList.empty()) {
    const ValidMoviment move = board->ValidMovimentList[random.Int(0, std::ssize(board->ValidMovimentList))];
    board_hand::Swap(board.Game, {move.Origem->Coluna, move.Origem->Linha},
                     {move.Destino->Coluna, move.Destino->Linha});
  } else if (choice < 8) {
    // The offsets are -1, 0 or 1, so the target can be diagonal or the cell itself, and it is kept
    // inside the 12 by 9 grid.
    board_hand::Swap(board.Game, cell, glm::clamp(cell + Cell(random.Int(-1, 2), random.Int(-1, 2)), {1, 1}, {12, 9}));
  } else {
    for (int taps = random.Int(1, 3); taps > 0; --taps) board.Tap(cell);
  }
  board.Game.Wait(random.Float(0, 0.4f));
}

void ExpectSoundBoard(const PlayedBoard& board) {
  for (const BoardTab* cell : board->Tabs) {
    SCOPED_TRACE(cell->Owner()->Name);
    const Token* token = cell->Token;
    if (!token) continue;
    EXPECT_EQ(token->Anexasdoem(), cell);
    // A token in a locked area need only know its cell; its place, its fall and its entry in the
    // list are checked in open cells.
    if (cell->IsInvisibleOrLocked()) continue;
    EXPECT_TRUE(token->NaPosicaoAnexado());
    EXPECT_FALSE(token->FazendoSwapCom || token->FazendoShuffleCom || token->Aparecendo);
    EXPECT_FALSE(token->PodeCair() && cell->Down()->PodeCairAqui());
    EXPECT_EQ(std::ranges::count(board->TokenList, token, &Ref<Token>::Get), 1);
  }
  // The other direction: the walk over the cells would miss a listed token that no cell holds.
  for (const Token* token : board->TokenList) EXPECT_TRUE(token->Anexasdoem() && token->Anexasdoem()->Token == token);
}

class RandomPlay : public testing::TestWithParam<int> {};

// The games of one part share a screen, so that cells and tokens come out of the pool used.
TEST_P(RandomPlay, LeavesNoTokenStuckOrAstray) {
  PlayedBoard board({"a"}, {}, {.Seed = static_cast<std::uint64_t>(GetParam())});
  for (int game = 0; game < kGamesInAPart && !HasFailure(); ++game) {
    // Part 3, game 4 has seed 34, so no two games share one.
    const int seed = GetParam() * kGamesInAPart + game;
    SCOPED_TRACE(seed);
    Random random(seed);
    board.Play(BusyLevel(random));
    for (int action = 0; action < kActionsInAGame; ++action) ActAtRandom(board, random);
    board.Settle();
    EXPECT_GT(board->Statistics.Movements, 0);
    ExpectSoundBoard(board);
  }
  EXPECT_EQ(board.Game.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Board, RandomPlay, testing::Range(0, 10));

}  // namespace
}  // namespace game
