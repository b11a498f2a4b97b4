#pragma once

#include "core/prelude.h"

namespace game {

// The points that pop up where they were earned.
class ScoreEffect : public Component {
 public:
  Ref<Text> label, labelMultiplier;

  // Credits the points to the player and to the level at once, and shows them.
  static void Spawn(float score, Vec3 position, float multiplier = 1, bool onBoardLayer = true);
  void Animate(int score, float bonusMultiplier);
  void Some();
};

}  // namespace game
