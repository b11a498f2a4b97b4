#include "core/save_data.h"

#include "core/main.h"

namespace game {

void BaseSaveData::Backup() { backup_ = {CustomCursor, FullScreen, Music, SFX}; }

void BaseSaveData::Restore() {
  Music = backup_.Music;
  SFX = backup_.SFX;
  // Applying the mode that is in force would undo the size that the player has given the window.
  if (FullScreen != backup_.FullScreen) Main::main->SetFullScreen(backup_.FullScreen);
  Main::main->SetCustomCursor(backup_.CustomCursor);
}

}  // namespace game
