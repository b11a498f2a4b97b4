#pragma once

#include "level/level_flight.h"

namespace game {

class BoardTab;
class LevelGoal;

// A piece's picture on its way to its goal's row. The piece counts when it lands.
class ObjectiveSpriteEffect : public LevelFlight {
 public:
  inline static int& TotalAnimating = PerRun<int>();

  Ref<SpriteRenderer> Picture;
  Ref<LevelGoal> Goal;

  static void Spawn(BoardTab* tab, LevelGoal* goal);

  void OnEnable() override { ++TotalAnimating; }
  void OnDisable() override { --TotalAnimating; }

 private:
  void PlayAnim(LevelGoal* goal);
  void MoveAlong(float progress);
  void Kill();

  Vec3 origin_{0};
  Vec3 destination_{0};
};

}  // namespace game
