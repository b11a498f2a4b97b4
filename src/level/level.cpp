/*
 * Starts a level from the player's current order, and leads back to the farm or the editor
 * afterwards. StartLevel clears the last level's state, loads the board, and then starts it and
 * its goals. After a win, HandOverGoods has already settled an order, so BackToEditor settles only
 * a water level before it saves and leaves.
 */
#include "level/level.h"

#include "board/board.h"
#include "board/board_save_load.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "editor/board_editor.h"
#include "farm/farm.h"
#include "level/level_goals.h"
#include "level/level_ui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"

namespace game {
namespace {

// A gap of one day extends the run and a longer one starts it again at 1. Another level on the
// same day leaves it as it is, unless it is still 0.
void CountDaysInARow() {
  auto& data = PlayerData();
  const GameDate today = GameDate::Today();
  const int days = GameDate::DaysBetween(today, data.LastGameDatePlayed);
  if (days == 1) {
    ++data.DaysInARow;
  } else if (days > 1 || data.DaysInARow <= 0) {
    data.DaysInARow = 1;
  }
  data.LastGameDatePlayed = today;
}

void CollectWaterAndAdvance() {
  auto& data = PlayerData();
  ++data.FarmSave.WaterToCollect;
  ++data.CurrentWaterLevel;
  // When the next water level cannot be loaded, the player goes round to the first.
  if (!BoardSaveLoad::Instance().Load(data.CurrentWaterLevel, true, true)) data.CurrentWaterLevel = 1;
}

// Without a farm there is nothing to settle with either.
bool PlayTestedInTheEditor() { return BoardEditor::Running || !Farm::instance; }

}  // namespace

void Level::HandOverGoods() {
  if (PlayTestedInTheEditor() || ReplayingOrder) return;
  for (const BoardObjective& goal : Board::board->Objectives->Orders) {
    // A bucket goal has no customer, and nothing in storage.
    if (!goal.CustomerSpriteId.empty()) PlayerData().StorageItemSold(GoodOf(goal.spriteId), goal.Qtde);
  }
}

std::string Level::GoodOf(std::string_view spriteId) {
  // Drops the token prefix: "tk_corn" becomes "corn", and an id without it is kept whole.
  return std::string(spriteId.starts_with("tk_") ? spriteId.substr(3) : spriteId);
}

void Level::StartLevel(bool waterLevel) {
  Board& board = *Board::board;
  LevelInterface->PlayingWaterLevel = waterLevel;
  btBackToEditor->SetActive(BoardEditor::Running);
  board.BoardTabWater = nullptr;
  board.BoardTabWaterWell = nullptr;
  board.BoardCamera->SetEnabled(false);
  board.Statistics = {};
  LevelInterface->LevelGoals->Clear();
  const int number = PlayerData().CurrentOrder;
  if (!BoardSaveLoad::Instance().Load(number, waterLevel || WaterLevelfromEditor, false)) {
    // Not at once: whoever started the level has yet to switch the farm off.
    tween::After(0, {this, &Level::Abandon});
    return;
  }
  board.StartBoard();
  LevelInterface->LevelGoals->UpdateObjectivesList();
  board.PrepareForFadeIn();
  LevelInterface->ShowLevelStart();
  // Odd levels play the first tune and even ones the second.
  PlayMusic(number % 2 == 1 ? "level1" : "level2");
  CountDaysInARow();
}

void Level::BackToEditor() {
  if (PlayTestedInTheEditor()) return LoadingScreen::LoadLevel("editor");
  // Reading the next water level's header replaces the goals.
  LevelInterface->LevelGoals->Clear();
  if (Board::board->Info->Water) CollectWaterAndAdvance();
  // Saved after the water is credited, so that both changes are kept.
  Main::main->SaveNow();
  LevelInterface->BackToFarm();
}

void Level::Abandon() {
  if (Farm::instance) {
    LevelInterface->BackToFarm();
  } else {
    LoadingScreen::LoadLevel("editor");
  }
}

void Level::OnUpdate() {
  if (!Main::main->isCheatEnabled()) return;
  if (input::KeyPressed("N") && Board::board->isPlaying()) Board::board->Skip();
  if (input::KeyPressed("D")) {
    btBackToEditor->SetActive(!btBackToEditor->ActiveSelf());
    Main::main->BuildVersion->Owner()->SetActive(btBackToEditor->ActiveSelf());
  }
}

}  // namespace game
