#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

class ArrowHelp;
enum class LevelPowerUps;

// A note beside a power-up's button, with a highlight and an arrow on the button.
class PowerUpUnlocked : public Component {
 public:
  Ref<Object> Bubble;
  Ref<Text> labelText;
  Ref<ArrowHelp> Arrow;
  Ref<Object> Mask;

  // The arrow's offset is from the button.
  void Show(std::string_view helpTag, LevelPowerUps powerUp, float arrowOffsetY, float arrowOffsetX);
  void Close();
};

}  // namespace game
