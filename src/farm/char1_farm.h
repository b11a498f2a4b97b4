#pragma once

#include "farm/farm_selectable.h"

namespace game {

// The farmer, who waves now and then, and whenever he is tapped.
class Char1Farm : public FarmSelectable {
 public:
  Ref<platform::Animator> Animator;
  // Seconds until the next wave.
  float NextWave = 20;

  bool Select() override;
  void OnUpdate() override;
};

}  // namespace game
