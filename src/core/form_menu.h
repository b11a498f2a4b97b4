#pragma once

#include "core/dialogs.h"
#include "core/main.h"
#include "core/prelude.h"

namespace game {

// A menu that leads to the options.
class formMenu : public Component {
 public:
  void Options() { Dialogs::ShowDialog(Main::main->formOptions); }
};

}  // namespace game
