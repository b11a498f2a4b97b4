/*
 * Drives the level editor through its buttons and keys, and compares the board with the files that
 * it writes. The tests cover the round trip from painting to playing, stepping between levels,
 * failed saves, the limits of the header, new levels and customer orders. Many steps build on the
 * level that earlier taps left open, so their order matters.
 */
#include <gmock/gmock.h>

#include "core/loading_screen.h"
#include "core/main.h"
#include "editor/editor_level_objectives.h"
#include "editor/editor_session.h"
#include "editor/panel_order.h"
#include "level/level.h"
#include "platform/base/assets.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::HasSubstr;

void AwaitScene(Session& session, std::string_view scene) {
  // The scene is only current at this point; settling and waiting let it finish starting before
  // anything is tapped.
  session.Await(scene, [scene] { return ActiveSceneName() == scene; });
  session.Settle();
  session.Wait(1);
}

TEST(Editor, ALevelIsPaintedSavedPlayedAndEditedAgain) {
  EditorSession editor;
  editor.Paint("btBox", {3, 9});
  editor.Click({4, 9});
  // Three taps ask for three boxes, but only two are painted, so the saved goal is 2. Playing an
  // unsaved level first asks for its number.
  editor.Use({"GoalBox/btMore", "GoalBox/btMore", "GoalBox/btMore", "btMovesLimited", "MovesLimitedPanel/btLess",
              "btPlay", "ButtonsWater/7"});
  EXPECT_EQ(editor.Notice(), "Level 7 Saved! \nWater");
  EXPECT_EQ(Prefs().GetInt("EditorLevel"), 7);
  EXPECT_EQ(editor.Stored(7, true).Objetives.Box.Qtde, 2) << "a goal asks for no more than there is";

  const auto play = [&editor] {
    editor.Tap("btPlay");
    AwaitScene(editor, "level");
    // Switched off before the level starts, so that no help stands in the way.
    PlayerData().ShowHelp = false;
    editor.Await("the level to start", [] { return Board::board->Status == BoardStatus::bsPlaying; });
    editor.Wait(3);
  };
  play();
  EXPECT_EQ(editor.At({4, 9}).Kind(), TipoToken::Box);
  EXPECT_EQ(editor.Info().MovementsLimit, 99);
  editor.Tap("btBackToEditor");
  AwaitScene(editor, "editor");
  // Coming back has to reopen the level that was played, including its water flag.
  EXPECT_EQ(std::tuple(editor.Info().Level, editor.Info().Water, editor.Info().TotalBox), std::tuple(7, true, 2));

  editor.Tap("btMenu");
  AwaitScene(editor, "mainmenu");
  // Both are static and outlive the scene, so leaving the editor has to reset them.
  EXPECT_FALSE(BoardEditor::Running || Level::WaterLevelfromEditor);
  EXPECT_EQ(editor.Errors(), 0);
}

// Without what the editor counts for itself, and what a load draws at random.
std::string Essence(LevelFile level) {
  level.Info.TotalLevelItems = 0;
  level.Info.TemLevelItem = false;
  for (BoardTabSave& cell : level.BoardTabs) {
    // Only tokens that are not fixed get their colour at random; a fixed colour is kept and so
    // compared.
    if (cell.TipoToken == TipoToken::Token && !cell.TokenFixo) cell.Token.clear();
  }
  return ToJson(level);
}

TEST(Editor, EveryShippedLevelLoadsAndSavesAsTheSameLevel) {
  EditorSession editor;
  for (const auto& [water, count] : {std::pair(false, 100), std::pair(true, 20)}) {
    for (int number = 1; number <= count; ++number) {
      const auto file = BoardSaveLoad::SavedPath(number, water);
      // The write returns an error or nothing, so false means that it succeeded.
      ASSERT_FALSE(WriteFile(file, ReadAsset("levels/" + file.filename().string()).value()));
      const std::string shipped = Essence(editor.Stored(number, water));
      ASSERT_TRUE(BoardEditor::instance->Open(number, water));
      const std::vector<std::string>& colours = editor.Info().AvailableTokens;
      const auto& choices = BoardEditor::instance->TokenChoices;
      // The switched on choices have to match the colours of the level just opened.
      EXPECT_EQ(std::ranges::count_if(choices, [](const PictureChoice& choice) { return choice.Toggle->IsOn(); }),
                std::ssize(colours));
      EXPECT_EQ(BoardEditor::instance->labelAvailableTokens->Value(),
                fmt::format("Available Tokens ({})", colours.size()));
      editor.Wait(0.2f);
      // Deleted before saving, so that the text read back can only come from this save.
      ASSERT_FALSE(RemoveFile(file));
      editor.Tap("btSave");
      const std::string saved = Essence(editor.Stored(number, water));
      const std::size_t same = std::ranges::mismatch(saved, shipped).in1 - saved.begin();
      // Shows the texts around their first difference: at 250 the window starts at 150, and at 40
      // it starts at 0. The minimum keeps the unsigned subtraction from wrapping. Equal texts
      // compare their last 100 characters at most.
      const std::size_t from = same - std::min<std::size_t>(same, 100);
      EXPECT_EQ(saved.substr(from, 160), shipped.substr(from, 160)) << file.filename();
    }
  }
  EXPECT_EQ(editor.Errors(), 0);
}

TEST(Editor, SteppingSavesAndNeverHarmsAFile) {
  EditorSession editor;
  editor.Key("Right");
  editor.Wait(1);
  EXPECT_TRUE(ListFiles(BoardSaveLoad::EditorFolder()).empty()) << "a new level is asked for its number";
  editor.Use({"Buttons/1"});
  editor.Paint("btBox", {1, 1});
  editor.SaveAs(2);
  editor.Click({2, 1});
  editor.HoldKey("Left");
  // The left key is still down when the right one is pressed. Level 2 must be open at the end,
  // with its second box written by the stepping.
  editor.Key("Right");
  editor.HoldKey("Left", false);
  EXPECT_EQ(editor.Info().Level, 2);
  // A whole field has 108 cells.
  EXPECT_EQ(editor.Stored(1).BoardTabs.size(), 108u);
  EXPECT_EQ(editor.Stored(2).Info.TotalBox, 2);

  const auto third = BoardSaveLoad::SavedPath(3, false);
  ASSERT_FALSE(WriteFile(third, "{broken"));
  // Both attempts must fail without touching the broken file, and the board stays on level 2.
  editor.Use({"btNext", "btNext"});
  EXPECT_THAT(editor.Notice(), HasSubstr("Level 3 cannot be read"));
  EXPECT_EQ(ReadFile(third), "{broken");
  EXPECT_EQ(std::tuple(editor.Info().Level, PlayerData().CurrentOrder, editor.Info().TotalBox), std::tuple(2, 2, 2));

  // The text still says level 1, but it lies under the name of level 3.
  ASSERT_FALSE(WriteFile(third, ToJson(editor.Stored(1))));
  editor.Use({"btNext", "btLoad"});
  EXPECT_EQ(editor.Info().Level, 3) << "a copied file goes by its name";
  EXPECT_TRUE(editor.Find("Buttons/2"));
  // Only levels that have a file are offered, and water levels are listed apart.
  EXPECT_FALSE(editor.Find("Buttons/4") || editor.Find("ButtonsWater/2"));
}

TEST(Editor, AFailedSaveIsShownAndKeepsTheEdits) {
  EditorSession editor;
  editor.SaveAs(1);
  editor.SaveAs(2);
  editor.Paint("btRock", {6, 6});
  ASSERT_FALSE(RemoveFile(BoardSaveLoad::SavedPath(2, false)));
  // A folder that is not empty takes the place of the file, so writing there fails.
  ASSERT_FALSE(MakeFolder(BoardSaveLoad::SavedPath(2, false) / "in the way"));
  for (const char* button : {"btSave", "btPrior", "btPlay"}) {
    editor.Use({button});
    EXPECT_THAT(editor.Notice(), HasSubstr("not saved")) << button;
    // A failed save must not start the level either, since its scene would replace the edits.
    ASSERT_FALSE(LoadingScreen::LoadingNow);
    EXPECT_EQ(editor.At({6, 6}).Kind(), TipoToken::Rock) << button;
  }
}

TEST(Editor, TheHeaderStaysWithinItsBounds) {
  EditorSession editor;
  // Types the digits and ends the entry with the key. The 9 typed after that must no longer change
  // the value.
  const auto type = [&editor](std::string_view digits, std::string_view key) {
    editor.Tap("btTypeTime");
    editor.Type(digits);
    editor.Key(key);
    editor.Type("9");
    return editor.Info().TimeLimit;
  };
  EXPECT_EQ(type("1x2", "Return"), 12);
  // A number too large to hold becomes 0.
  EXPECT_EQ(type("99999999999999999999", "Return"), 0);
  // Escape ends the entry but keeps what was typed.
  EXPECT_EQ(type("45", "Escape"), 45);
  editor.HoldKey("Left Shift");
  editor.Tap("TimedPanel/btMore");
  // With shift held a step is 10, so 45 becomes 55.
  EXPECT_EQ(editor.Info().TimeLimit, 55);
  editor.HoldKey("Left Alt");
  editor.Tap("TimedPanel/btLess");
  EXPECT_EQ(editor.Info().TimeLimit, 0);

  editor.Use({"BackgroundPanel/btLess", "btWaterSource", "WaterSourceRow/btLess"});
  EXPECT_EQ(std::tuple(editor.Info().Background, editor.Info().WaterSource, editor.Info().WaterSourceRow),
            std::tuple(10, true, 2));
  for (int row = 0; row < 12; ++row) editor.Tap("WaterSourceRow/btMore");
  // Twelve steps up from 2 would give 14, so the row stops at its upper bound.
  EXPECT_EQ(editor.Info().WaterSourceRow, 9);

  editor.Use({"btAvailableTokens", "bt_tk_violet", "bt_tk_apple", "bt_tk_banana"});
  // Each tap switches a colour: violet comes in, apple and banana go out, and five become four.
  EXPECT_THAT(editor.Info().AvailableTokens, testing::ElementsAre("tk_beet", "tk_blueberry", "tk_carrot", "tk_violet"));
  editor.Tap("btShuffleTokens");
  EXPECT_EQ(BoardEditor::instance->labelAvailableTokens->Value(), "Available Tokens (5)");
}

TEST(Editor, ANewLevelIsAWholeFieldWithTheHeaderOfTheLevelBefore) {
  EditorSession editor;
  editor.Use({"btTimed", "BackgroundPanel/btMore", "btAvailableTokens", "bt_tk_violet", "btAvailableTokens"});
  editor.Paint("btTab", {1, 1});
  editor.Tap("btTab");
  editor.Click({2, 2}, MouseButton::Right);
  editor.Use({"btAddOrder", "bt_customer_2", "btColour1", "PanelOrder/btMore", "btOk"});
  editor.SaveAs(4);
  // A copy, because the header on the board changes with the new level.
  const BoardInfo before = editor.Info();
  ASSERT_EQ(std::tuple(before.BoardMode, before.totalTiles, Board::board->Objectives->Orders.size()),
            std::tuple(BoardMode::Timed, 107, 1u));

  editor.Use({"btNew"});
  const BoardInfo& now = editor.Info();
  // A level without a number carries -1, and the whole field is back.
  EXPECT_EQ(std::tuple(now.Level, PlayerData().CurrentOrder, now.totalTiles), std::tuple(-1, -1, 108));
  EXPECT_EQ(std::tuple(now.BoardMode, now.Background, now.AvailableTokens),
            std::tuple(before.BoardMode, before.Background, before.AvailableTokens));
  // Goals and orders belong to the old level and are not taken over, unlike the header.
  EXPECT_TRUE(Board::board->Objectives->Orders.empty() && EditorLevelObjectives::instance->ObjectivesGoals.empty());
  EXPECT_FALSE(editor.Find("btNew") || editor.Find("btNext") || editor.Find("btSave"));
  EXPECT_EQ(BoardEditor::instance->labelLevelName->Value(), "New");
}

TEST(Editor, OrdersAreCompleteAndAskOnlyForItemsThatAreLeft) {
  EditorSession editor;
  const auto& orders = Board::board->Objectives->Orders;
  const PanelOrder& panel = *EditorLevelObjectives::instance->FrameOrder;
  editor.Use({"btLevelItems", "item_egg", "ToAppear/btMore"});
  // One egg lies on the board and one is still to appear, so orders can ask for two in all.
  editor.Click({5, 1});
  editor.Use({"btAddOrder", "bt_customer_2", "bt_item_egg"});
  // An order that asks for none yet is not complete.
  EXPECT_FALSE(panel.btOk->Interactable);
  EXPECT_FALSE(editor.Find("bt_item_milk"));
  for (int eggs = 0; eggs < 3; ++eggs) editor.Tap("PanelOrder/btMore");
  editor.Wait(0.1f);
  EXPECT_FALSE(panel.btOk->Interactable) << "there are only two";
  editor.Use({"PanelOrder/btLess", "btOk", "btAddOrder"});
  // The first order takes both eggs, so the next one cannot choose them.
  EXPECT_FALSE(editor.Find("bt_item_egg"));
  editor.Use({"bt_customer_5", "btColour2", "PanelOrder/btMore", "btOk"});

  // Cancelling must neither add an order nor change one, so two are saved.
  editor.Use({"btAddOrder", "PanelOrder/btMore", "btCancel", "btEditOrder", "btCancel"});
  editor.SaveAs(1);
  const LevelFile level = editor.Stored(1);
  ASSERT_EQ(level.Objetives.Orders.size(), 2u);
  const BoardObjective& eggs = level.Objetives.Orders.front();
  EXPECT_EQ(std::tuple(eggs.CustomerSpriteId, eggs.spriteId, eggs.Qtde), std::tuple("customer_2", "item_egg", 2));
  EXPECT_EQ(ToJson(level.LevelItems), R"({"Items":[{"Item":"item_egg","Qtde":1,"QtdeInLevel":1}]})");

  editor.Use({"btRemoveOrder", "Orders/btMore"});
  ASSERT_EQ(orders.size(), 1u);
  // The first order is removed, and the tap raises the remaining one from 1 to 2.
  EXPECT_EQ(std::tuple(orders.front().spriteId, orders.front().Qtde), std::tuple("tk_banana", 2));
}

}  // namespace
}  // namespace game
