/*
 * Closes the dialog that holds the button, then has the board editor save under, or open, the
 * button's level number and water flag.
 */
#include "editor/button_save_load.h"

#include "core/dialog.h"
#include "editor/board_editor.h"

namespace game {

void ButtonSaveLoad::SaveOk() {
  Owner()->GetInParents<Dialog>()->CloseDialog();
  BoardEditor::instance->SaveUnder(LevelNumber, Water);
}

void ButtonSaveLoad::LoadLevel() {
  Owner()->GetInParents<Dialog>()->CloseDialog();
  BoardEditor::instance->Open(LevelNumber, Water);
}

}  // namespace game
