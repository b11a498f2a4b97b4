/*
 * Runs the level editor frame by frame and turns mouse drags into edits of the board. Each update
 * handles the keys that step between levels, refreshes the header from the level, and then paints
 * the focused cell with the active tool. What a tool does to a cell is left to PaintLeft and
 * PaintRight.
 */
#include "editor/board_editor.h"

#include "board/board.h"
#include "board/board_save_load.h"
#include "board/board_tab.h"
#include "core/main.h"
#include "editor/editor_level_objectives.h"
#include "editor/panel_order.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace game {

BoardInfo& BoardEditor::Info() const { return *Board->Info; }

void BoardEditor::OnCreate() {
  instance = this;
  if (const Error error = MakeFolder(BoardSaveLoad::EditorFolder()))
    LogWarning("There is no folder for levels: {}", *error);
  labelLevelSaved->Owner()->SetActive(false);
}

void BoardEditor::OnEnable() {
  // The loader is shared, so OnDisable has to take this listener off again.
  BoardSaveLoad::Instance().OnLoaded.Add(this, [this] { EditorLevelObjectives->LoadOrders(); });
}

void BoardEditor::OnDisable() { BoardSaveLoad::Instance().OnLoaded.Remove(this); }

void BoardEditor::OnStart() {
  AvailableTokens->SetRotation(kPanelTurnedAway)->Get<CanvasGroup>()->BlocksPointer = false;
  SetAvailableTokens();
  OpenLastLevel();
  Running = true;
}

void BoardEditor::OnUpdate() {
  // The level must stay what it is under an order that is being edited, and on the way to its play-test.
  if (!Main::main->IsUiBlocked() && !EditorLevelObjectives->FrameOrder->BoardObjective) {
    if (input::KeyPressed("Left")) PriorLevel();
    if (input::KeyPressed("Right")) NextLevel();
  }
  // Whole seconds set the blink: the time shows during second 4 and is transparent during second
  // 5.
  const bool blinkedOff = static_cast<long>(GameTime()) % 2 == 1;
  labelTimeLimitValue->Color = EditingTime ? WithAlpha(kWhite, blinkedOff ? 0 : 1) : Rgb(0xff8e00);
  if (EditingTime) ReadTypedTime();
  labelLevelName->Set(Info().Level == kNewLevel ? "New" : std::to_string(Info().Level));
  btPrior->SetActive(PlayerData().CurrentOrder > 1);
  LevelTokens.Update(Info().AvailableTokens);
  // Reading the flag also clears it, so a click on the palette holds painting back for one update
  // only.
  if (!std::exchange(IgnoreClick, false)) Paint();
}

void BoardEditor::SetOperation(std::string_view button) {
  // An unknown button name leaves the tool as it was.
  ActiveOperation = OperationOf(button).value_or(ActiveOperation);
  IgnoreClick = true;
}

void BoardEditor::SetLastTabVisible(bool ClearGold) {
  if (LastTabEdited) SetTabVisible(*LastTabEdited, ClearGold);
}

void BoardEditor::Paint() {
  const bool left = input::MouseHeld(MouseButton::Left);
  BoardTab* cell = Board->TabFocused;
  if (!cell || !cell->CanBeEdited()) return;
  // Letting go over an editable cell forgets it, so the next press can paint the same cell again.
  if (!left && !input::MouseHeld(MouseButton::Right)) {
    LastTabEdited = nullptr;
    return;
  }
  // A held button acts once on entering a cell. Dragging from A to B and back to A paints A twice.
  if (std::exchange(LastTabEdited, cell).Get() == cell) return;
  if (left) {
    PaintLeft(ActiveOperation, *cell, ActiveLevelItem);
  } else {
    PaintRight(ActiveOperation, *cell);
  }
}

}  // namespace game
