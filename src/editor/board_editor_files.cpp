/*
 * Moves levels between the editor and their files, and tells the user how that went. Stepping to a
 * neighbour and play-testing both go through SaveOrAsk, and go on only once the current level has
 * been written. A level with the number kNewLevel has no file yet, so saving it first asks for a
 * number.
 */
#include "board/board.h"
#include "board/board_save_load.h"
#include "board/board_tab.h"
#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "editor/board_editor.h"
#include "editor/editor_level_objectives.h"
#include "editor/frame_log.h"
#include "level/level.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"

namespace game {
namespace {

constexpr std::string_view kLastLevel = "EditorLevel";
constexpr Color kFailure = Rgb(0xff8a7a);
// Long enough to read why.
constexpr float kFailureSeconds = 5;

}  // namespace

void BoardEditor::OpenLastLevel() {
  const int level = Prefs().GetInt(kLastLevel, 1);
  // Level 1 is tried when no number is remembered, or when the remembered one is kNewLevel. If
  // opening fails, an empty field takes its place.
  if (!Open(level == kNewLevel ? 1 : level, Level::WaterLevelfromEditor)) EditorNew();
}

void BoardEditor::EditorNew() {
  ShowFileButtons(false);
  Board->NewBoard();
  // NewBoard keeps the old header, so the number must be replaced, or the next save would go over
  // the level before.
  Info().Level = PlayerData().CurrentOrder = kNewLevel;
  for (BoardTab* cell : Board->Tabs) cell->SetVisible(true);
  EditorLevelObjectives->CleanOrders();
  Board->CreateBorders();
}

bool BoardEditor::Open(int level, bool water) {
  if (!BoardSaveLoad::Instance().Load(level, water, false)) {
    // The level before is still on the board, so the player's number goes back to it.
    PlayerData().CurrentOrder = Info().Level;
    if (FileExists(BoardSaveLoad::SavedPath(level, water))) {
      ShowNotice(fmt::format("Level {} cannot be read!\nIts file is left as it is.", level), kFailure, kFailureSeconds);
    }
    return false;
  }
  // A file that was copied by hand still has its original's number, and must not be saved over that one.
  Info().Level = level;
  CountTotals();
  ShowFileButtons(true);
  return true;
}

void BoardEditor::Load() {
  ShowFileButtons(true);
  Dialogs::ShowDialog(formLoad.Get());
}

void BoardEditor::Save() { SaveOrAsk(); }

void BoardEditor::SaveAs() { Dialogs::ShowDialog(formSave.Get()); }

bool BoardEditor::SaveOrAsk() {
  if (Info().Level != kNewLevel) return SaveOk();
  SaveAs();
  return false;
}

bool BoardEditor::SaveOk() {
  const int level = Info().Level;
  CountTotals();
  if (!BoardSaveLoad::Instance().Save(*Board)) {
    // If the check finds nothing wrong with the level itself, the writing of the file is blamed.
    const std::string reason = BoardSaveLoad::UpdateSaveData(*Board).Check().value_or("its file cannot be written");
    ShowNotice(fmt::format("Level {} was not saved:\n{}.", level, reason), kFailure, kFailureSeconds);
    return false;
  }
  ShowFileButtons(true);
  PlayerData().CurrentOrder = level;
  ShowNotice(fmt::format("Level {} Saved! \n{}", level, Info().Water ? "Water" : ""), kWhite, 1);
  // Remembered only after a successful save, so the next start looks for a level that was written.
  Prefs().SetInt(kLastLevel, level);
  return true;
}

bool BoardEditor::SaveUnder(int level, bool water) {
  // The swaps leave the old values in the parameters. If saving level 4 under 9 fails, level holds
  // 4 and puts it back.
  std::swap(Info().Level, level);
  std::swap(Info().Water, water);
  if (SaveOk()) return true;
  Info().Level = level;
  Info().Water = water;
  return false;
}

// The next level is there before this returns, so nothing ever finds the board between two levels.
void BoardEditor::StepLevel(int direction) {
  // From level 7, a direction of -1 opens 6. If 6 cannot be loaded, 7 stays on the board.
  if (SaveOrAsk()) Open(Info().Level + direction, Info().Water);
}

void BoardEditor::Play() {
  if (!SaveOrAsk()) return;
  // OpenLastLevel reads this flag to open the same kind of level when the editor starts again.
  Level::WaterLevelfromEditor = Info().Water;
  LoadingScreen::LoadLevel("level");
}

void BoardEditor::Logs() {
  frameLog->Level = Info().Level;
  frameLog->AllLevels->SetOn(false, /*notify=*/false);
  Dialogs::ShowDialog(frameLog->Owner());
}

void BoardEditor::ShowFileButtons(bool shown) const {
  for (Object* button : {btNew, btNext, btSave}) button->SetActive(shown);
}

void BoardEditor::ShowNotice(const std::string& text, Color color, float seconds) const {
  constexpr Vec3 kGone{0, 0, 1};
  labelLevelSaved->Set(text);
  labelLevelSaved->Color = color;
  Object* notice = labelLevelSaved->Owner()->SetActive(true)->SetScale(kGone);
  // Without this, the delayed shrinking of an earlier notice would hide the new one too soon. The
  // delay counts from the start: with 1 second, the notice grows for 0.5 s, stands for 0.5 s and
  // is gone at 1.5 s.
  tween::Kill(notice);
  tween::Scale(notice, 1, 0.5f).SetEase(Ease::OutBack);
  tween::Scale(notice, kGone, 0.5f).SetEase(Ease::InBack).SetDelay(seconds);
}

}  // namespace game
