#pragma once

#include "core/prelude.h"

namespace game {

// The bubble of the help about board power-ups. It lifts the special tokens above the darkening while it is shown, and
// keeps to the other half of the screen.
class HelpBonusPowerUp : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
