/*
 * Checks that level files survive reading and writing, that a spoilt one is refused while the
 * board in play stays, and that a saved board comes back the same. LevelFile's Read returns an
 * Error that is false on success, which is why a good read is written as ASSERT_FALSE.
 * BoardSaveLoad works on a numbered level's file and the live board, and returns true on success.
 */
#include <gtest/gtest.h>

#include "board/board_save_load.h"
#include "core/main.h"
#include "platform/base/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "support/played_board.h"

namespace game {
namespace {

// Starts from a sound level and applies one edit, so that a refusal can be traced to that edit.
std::string Spoilt(const PlayedBoard::Edit& edit) {
  LevelFile level = LevelFromRows({"ab", "cd"});
  edit(level);
  return ToJson(level);
}

TEST(LevelFile, EveryShippedLevelIsSoundAndSurvivesWriting) {
  const auto files = ListFiles(AssetFolder() / "levels");
  // With no files the loop below would check nothing and pass.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    LevelFile level, again;
    ASSERT_EQ(level.Read(*ReadFile(file)), Error{}) << file;
    ASSERT_EQ(again.Read(ToJson(level)), Error{}) << file;
    EXPECT_EQ(ToJson(again), ToJson(level)) << file;
  }
}

TEST(LevelFile, ReadingKeepsNothingOfTheLastLevel) {
  LevelFile level;
  ASSERT_FALSE(level.Read(Spoilt([](LevelFile& first) { first.LevelItems.GetItem("tk_bucket").Qtde = 2; })));
  // Progress is set by hand here; the next Read must put it back to 0.
  level.Objetives.Grass.QtdeCompleted = 3;
  ASSERT_FALSE(
      level.Read(R"({"BoardTabs":[],"Configuration":{},"Info":{"AvailableTokens":["tk_fig"]},"Objetives":{}})"));
  EXPECT_TRUE(level.LevelItems.Items.empty());
  EXPECT_TRUE(level.Objetives.Orders.empty());
  EXPECT_EQ(level.Objetives.Grass.QtdeCompleted, 0);
}

TEST(LevelFile, ABadFileIsRefusedWithOneLineAndTheBoardStays) {
  PlayedBoard board({"abR", "cdX"});
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"{not json", "Could not load level"},
      {R"({"BoardTabs":[],"Configuration":{},"Objetives":{}})", "Info is missing"},
      {Spoilt([](LevelFile& level) { level.BoardTabs[0].Coluna = 14; }), "outside the grid"},
      {Spoilt([](LevelFile& level) { level.BoardTabs[0].TipoToken = TipoToken{40}; }), "kind of token is unknown"},
      {Spoilt([](LevelFile& level) { level.BoardTabs[0].Token = "tk_turnip"; }), "tk_turnip"},
      {Spoilt([](LevelFile& level) { level.BoardTabs[0].PresoPattern = TabObstacle::BigRock; }), "big rock"},
      {Spoilt([](LevelFile& level) { level.Info.AvailableTokens.clear(); }), "no colours"},
      {Spoilt([](LevelFile& level) { level.Info.WaterSource = true, level.Info.WaterSourceRow = 11; }), "water source"},
  };
  for (const auto& [text, reason] : cases) {
    ASSERT_FALSE(WriteFile(BoardSaveLoad::LevelFileName(7, false), text));
    // A new capture for each case, so that the count of one line covers this load alone.
    const LogCapture log;
    EXPECT_FALSE(BoardSaveLoad::Instance().Load(7, false, false)) << reason;
    EXPECT_EQ(log.Lines().size(), 1u) << reason;
    EXPECT_TRUE(log.Contains(reason)) << reason;
    EXPECT_EQ(board.Letters(), (Rows{"abR", "cdX"}));
    // One case clears the colours in its file; the six of the board in play must not go with them.
    EXPECT_EQ(board->Info->AvailableTokens.size(), 6u);
  }
}

TEST(LevelFile, ASavedBoardLoadsAsItWasEvenWithoutItsBackgroundOrLock) {
  const Rows rows{"aK###", "RE#@#", "XO###"};
  PlayedBoard board({"aKbcd", "REc@e", "XOdef"}, [](LevelFile& level) {
    level.Info.Background = 99;
    EntryAt(level, {1, 1}).PresoPattern = TabObstacle::Chain;
    EntryAt(level, {2, 2}).Token = "earth_02";
    EntryAt(level, {2, 3}).PresoPattern = TabObstacle::Chain;
    // The pieces are stored as such, and rebuilt by their centre.
    for (BoardTabSave& entry : level.BoardTabs) {
      // Takes columns 3 to 5. The centre at {4, 2} has a pattern of its own, so it is passed over
      // and can rebuild the rock on loading.
      if (entry.Coluna >= 3 && entry.PresoPattern == TabObstacle::None) entry.TipoToken = TipoToken::Bigrock_01;
    }
  });
  ASSERT_EQ(board.Letters(), rows);
  ASSERT_TRUE(BoardSaveLoad::Instance().Save(*Board::board));
  ASSERT_TRUE(BoardSaveLoad::Instance().Load(board->Info->Level, false, false));
  EXPECT_EQ(board.Letters(), rows);
  EXPECT_EQ(board.TokenAt({1, 1})->PresoPattern(), TabObstacle::Chain);
  // The letter E does not tell one earth sprite from another, so the name is compared too.
  EXPECT_EQ(BoardTabSave(board.At({2, 2})).Token, "earth_02");
  EXPECT_EQ(board.Game.Errors(), 0);
}

}  // namespace
}  // namespace game
