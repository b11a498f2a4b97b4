#pragma once

#include "core/prelude.h"

namespace game {

enum class PlayerLabelInfo { Level, Score, Gold, LevelFormatted };

// Keeps the text on its object showing a number from the player's record.
class PlayerLabel : public Component {
 public:
  explicit PlayerLabel(PlayerLabelInfo info) : Info(info) {}

  PlayerLabelInfo Info;

  void OnUpdate() override;
};

}  // namespace game
