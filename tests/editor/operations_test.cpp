/*
 * Drives the editor's tools through taps, clicks, drags and keys, and checks what they leave in
 * the cells. Results are read from the live cell, from the record that a save would take of it, or
 * from the totals of the board. Every editor starts out fresh, but within a test the picked tool
 * stays in hand, so a plain Click after Paint uses the same tool again.
 */
#include "editor/editor_session.h"

namespace game {
namespace {

constexpr MouseButton kRight = MouseButton::Right;

// Builds the record from the cell as it is now. It is a snapshot, so it has to be taken again
// after each further edit.
BoardTabSave Saved(Cell cell) { return BoardTabSave(EditorSession::At(cell)); }

TEST(EditorOperations, EachTokenToolPutsItsKindAndTheRightButtonStagesOrRemovesIt) {
  using enum TipoToken;
  const struct {
    const char* tool;
    TipoToken kind;
    // The token's name after the first right click. Empty means that this click already removes
    // the token, as for the kinds that have no further stage.
    const char* afterRight = "";
  } cases[] = {
      {"btEarth", Earth, "earth_02"},
      {"btEarthGoldNugget", EarthGoldNugget, "earth_gold_nugget_2"},
      {"btEarthDynamite", EarthDynamite, "earth_dynamite"},
      {"btEarthBomb", EarthBomb, "earth_bomb"},
      {"btEarthTNTBarrel", EarthTNTBarrel, "earth_tnt_barrel"},
      {"btMetal", Metal},
      {"btRock", Rock},
      {"btImp", Imp},
      {"btBox", Box},
      {"btPowerUpDynamite", BoardPowerUp_Dynamite},
      {"btPowerUpBomb", BoardPowerUp_Bomb},
      {"btPowerUpTNTBarrel", BoardPowerUp_TNTBarrel},
      {"btKey", Key1},
      {"btLock", Lock1},
      {"btPowerUpHammer", PowerUpHammer},
      {"btPowerUpLighning", PowerUpLightning},
      {"btPowerUpStake", PowerUpStake},
      {"btPowerUpTorch", PowerUpTorch},
      {"btPowerUpWand", PowerUpWand},
      {"btPowerUpWhirlwind", PowerUpWhirlwind},
      {"btStoneLava", StoneLava},
      {"btGoldenCoin", GoldenCoin},
      {"btChain", Token},
  };
  EditorSession editor;
  // All tools share one cell, which works because each round must leave it empty. For a kind
  // without stages the second right click falls on an empty cell and must change nothing.
  for (const auto& [tool, kind, afterRight] : cases) {
    editor.Paint(tool, {5, 9});
    editor.Wait(0.5f);
    EXPECT_EQ(Saved({5, 9}).TipoToken, kind) << tool;
    editor.Click({5, 9}, kRight);
    EXPECT_EQ(Saved({5, 9}).Token, afterRight) << tool;
    editor.Click({5, 9}, kRight);
    EXPECT_EQ(Saved({5, 9}).TipoToken, NoToken) << tool;
  }
  // Ice is saved as an obstacle and not as a token, so it cannot be a row of the table.
  editor.Paint("btIce", {5, 5});
  editor.Click({5, 5}, kRight);
  EXPECT_EQ(Saved({5, 5}).Obstacle, "ice_02");
  EXPECT_EQ(editor.Errors(), 0);
}

TEST(EditorOperations, GroundAndMarksAreSavedAndAHiddenCellKeepsOnlyItsMud) {
  EditorSession editor;
  // All seven marks go onto one cell, to show that none of them pushes out another.
  for (const char* tool : {"btGold", "btGrass", "btBlockWater", "btNoSpawn", "btEmpty", "btPortalIN", "btPortalOUT"})
    editor.Paint(tool, {3, 3});
  editor.Key("Up");
  editor.Key("2");
  BoardTabSave cell = Saved({3, 3});
  EXPECT_TRUE(cell.TokenSpecial == 1 && cell.Grass && cell.BlockWater && cell.NoSpawn && cell.EmptyAtStart);
  EXPECT_EQ(std::tuple(cell.PortalIN, cell.PortalOUT, cell.Locked), std::tuple(2, 2, 2));
  editor.Tap("Key2");
  EXPECT_TRUE(editor.At({3, 3}).IsInvisibleOrLocked());

  editor.Click({3, 3}, kRight);
  editor.Tap("btTab");
  editor.Click({3, 3}, kRight);
  cell = Saved({3, 3});
  // The mud is the BlockWater mark, the one that has to outlive the hiding. A portal number of -1
  // means that there is no portal.
  EXPECT_TRUE(cell.BlockWater && !cell.Grass && cell.TokenSpecial == 0 && cell.PortalIN == -1 && cell.PortalOUT == -1);
  // One less than the 108 tiles that the next test counts once its hidden cell is back.
  EXPECT_EQ(editor.Info().totalTiles, 107);
}

TEST(EditorOperations, OpeningTheLastCellPaintedBringsItBackWithOrWithoutItsFloor) {
  for (const bool clearGold : {false, true}) {
    EditorSession editor;
    editor.Paint("btBlockWater", {6, 6});
    editor.Tap("btTab");
    editor.Click({6, 6}, kRight);
    ASSERT_FALSE(editor.At({6, 6}).Visible());
    // SetLastTabVisible takes no cell but works on the last one edited, so the test names that
    // cell here.
    BoardEditor::instance->LastTabEdited = &editor.At({6, 6});
    BoardEditor::instance->SetLastTabVisible(clearGold);
    EXPECT_TRUE(editor.At({6, 6}).Visible());
    // The mud that the hidden cell kept comes back with it, unless the floor is to be cleared.
    EXPECT_EQ(editor.At({6, 6}).BlockWater, !clearGold);
    editor.Wait(0.05f);
    EXPECT_EQ(editor.Info().totalTiles, 108);
  }
}

TEST(EditorOperations, ADragPaintsEachCellOnceAndStaysInsideTheFrame) {
  EditorSession editor;
  editor.Tap("btGold");
  // Columns 2 to 7 make six cells, and with one gold each the total is 6. A cell that the drag
  // skipped would lower it.
  editor.Drag(board_hand::PointOf({2, 4}), board_hand::PointOf({7, 4}), 1);
  editor.Paint("btBox", {4, 10});
  EXPECT_EQ(editor.Info().TotalGold, 6);
  EXPECT_FALSE(editor.At({4, 10}).Token);
}

TEST(EditorOperations, ALevelHasFourKeysAndOneWell) {
  EditorSession editor;
  // The keys are numbered in the order in which they are placed: the fourth becomes Key4, and the
  // fifth finds no number left and is not put down.
  for (int column = 1; column <= 5; ++column) editor.Paint("btKey", {column, 1});
  EXPECT_EQ(editor.At({4, 1}).Kind(), TipoToken::Key4);
  EXPECT_FALSE(editor.At({5, 1}).Token);
  editor.Paint("btWaterWell", {2, 5});
  // The well is still the picked tool, so this click moves the only well instead of adding a
  // second one.
  editor.Click({8, 5});
  EXPECT_FALSE(editor.At({2, 5}).Token);
  EXPECT_EQ(editor.At({8, 5}).Kind(), TipoToken::WaterWell);
}

TEST(EditorOperations, OnlyABigRockTakesItsNeighboursAlong) {
  EditorSession editor;
  editor.Paint("btBox", {9, 5});
  editor.Click({10, 5});
  editor.Paint("btBigRock", {1, 1});
  EXPECT_FALSE(editor.At({1, 1}).Token) << "there is no room at the edge";
  editor.Click({4, 5});
  editor.Click({5, 5});
  // Two boxes and the nine tokens of one big rock. The two rocks overlap, so any piece left over
  // from the first would raise the count.
  EXPECT_EQ(Board::board->TokenList.size(), 2u + 9u) << "the second rock replaces the first";
  editor.Click({9, 5}, kRight);
  EXPECT_EQ(editor.At({10, 5}).Kind(), TipoToken::Box);
  editor.Click({5, 5}, kRight);
  // Of the eleven tokens, one box went alone and the rock went with all its nine, which leaves the
  // box at {10, 5}.
  EXPECT_EQ(Board::board->TokenList.size(), 1u);
}

}  // namespace
}  // namespace game
