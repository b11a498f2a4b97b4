#pragma once

#include "core/prelude.h"

namespace game {

// Types out the text on its object each time that it is enabled.
class WriteTextOnEnable : public Component {
 public:
  float Delay = 0;
  // How long the typing takes, in seconds.
  float Duraction = 5;

  void OnEnable() override;
};

}  // namespace game
