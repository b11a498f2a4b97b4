#pragma once

#include "core/dialogs.h"
#include "core/prelude.h"

namespace game {

// Asks whether to leave the game.
class formQuitGame : public Component {
 public:
  void QuitGame() { QuitApplication(); }
  void CloseQuitGame() { Dialogs::CloseDialog(Owner()); }
};

}  // namespace game
