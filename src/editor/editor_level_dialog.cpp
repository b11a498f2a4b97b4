/*
 * Creates a button for each normal and each water level once, then lists the saved files each time
 * the dialog is enabled and restyles the buttons from that list.
 */
#include "editor/editor_level_dialog.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_save_load.h"
#include "editor/button_save_load.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

void EditorLevelDialog::OnCreate() {
  for (const bool water : {false, true}) {
    for (int level = 1; level <= kLevels; ++level) {
      auto* button = Instantiate(buttonTemplate_, {.Parent = water ? ButtonsWater : Buttons})->Get<ButtonSaveLoad>();
      button->LevelNumber = level;
      button->Water = water;
      button->Owner()->Name = std::to_string(level);
      button->Number->Set(button->Owner()->Name);
    }
  }
}

void EditorLevelDialog::OnEnable() {
  const auto files = ListFiles(BoardSaveLoad::EditorFolder());
  for (const ButtonSaveLoad* button : Owner()->GetAllInChildren<ButtonSaveLoad>()) UpdateButton(*button, files);
}

void EditorLevelDialog::UpdateButton(const ButtonSaveLoad& button,
                                     const std::vector<std::filesystem::path>& files) const {
  const BoardInfo& info = *Board::board->Info;
  const bool edited = info.Level == button.LevelNumber && info.Water == button.Water;
  // The binary search needs the files sorted by path, so it depends on the order in which
  // ListFiles returns them.
  const bool stored = std::ranges::binary_search(files, BoardSaveLoad::SavedPath(button.LevelNumber, button.Water));
  // The save dialog offers missing levels and so shows them all. The load dialog hides a level
  // without a file, unless it is the one being edited.
  button.Owner()->SetActive(edited || stored || offersMissing_)->SetScale(1);
  // Being edited wins over having a file, here and for the stripe.
  button.Base->Sprite = edited ? base_yellow : stored ? base_blue : base_black;
  button.Stripe->Color = edited ? Rgb(0xffeb04) : stored ? Rgb(0x0000ff) : kBlack;
}

}  // namespace game
