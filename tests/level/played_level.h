/*
 * Gives level tests a running session and the steps to start, win, lose and leave a level. Start
 * comes first and returns once play has begun; Win or UseUpMoves then brings about the end, and
 * Continue and AwaitFarm lead back. The helpers reach the running level through globals such as
 * Board::board and LevelUI::instance.
 */
#pragma once

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/board_save_load.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "level/level_ui.h"
#include "platform/ui/button.h"
#include "player/session.h"

namespace game {

// A new game on the farm, from which a test starts levels. The in-level help is off.
class PlayedLevel : public testing::Test {
 protected:
  PlayedLevel() {
    Game.GoTo("farm");
    PlayerData().ShowHelp = false;
  }
  // Errors counted during the session fail a test even if its own checks passed.
  void TearDown() override { EXPECT_EQ(Game.Errors(), 0); }

  // Returns when the board is playing.
  void Start(int number, bool water = false) {
    Dialogs::CloseModals();
    // A failed ASSERT leaves Start but not the test that called it.
    ASSERT_TRUE(BoardSaveLoad::Instance().Load(number, water, true));
    Farm::instance->PlayLevel(BoardSaveLoad::Instance());
    AwaitPlay();
  }
  void AwaitPlay() {
    Game.Await("the level", [] { return LevelUI::instance && LevelUI::instance->Playing; });
  }
  // Needs a level to have been started: unlike AwaitPlay, it does not check LevelUI::instance for
  // null.
  void AwaitFarm() {
    Game.Await("the farm", [] { return !LevelUI::instance->Owner()->ActiveSelf(); });
  }
  void Win() {
    // A water level is skipped. For an order, the gold nuggets and the goals are marked as met,
    // and the board finds the win by itself while the results are awaited.
    if (Board::board->Info->Water) {
      Board::board->Skip();
    } else {
      Board::board->Objectives->EarthGoldNugget.QtdeCompleted = Board::board->Objectives->EarthGoldNugget.Qtde;
      for (BoardObjective& goal : Board::board->Objectives->Orders) goal.CompleteOrder();
    }
    Game.Await("the results", [this] { return Shows("formLevelCompleted"); });
  }
  void Continue() {
    Game.Await("Continue", [this] { return Game.Find("btContinue")->Get<Button>()->Interactable; });
    Game.Tap("btContinue");
  }
  void UseUpMoves() { Board::board->Statistics.Movements = Board::board->Info->MovementsLimit; }
  // Looks at the last entry of Modals, so a dialog with another one opened over it does not count.
  bool Shows(std::string_view dialog) const {
    return !Dialogs::Modals.empty() && Dialogs::Modals.back()->Owner()->Name == dialog;
  }
  void AwaitDialog(std::string_view dialog) {
    Game.Await(dialog, [&] { return Shows(dialog); });
  }

  Session Game;
};

}  // namespace game
