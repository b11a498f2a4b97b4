#pragma once

#include "level/level_flight.h"

namespace game {

class LevelGoal;
class LevelPowerUp;
class Token;

// A level item that has reached the bottom, on its way to its goal's row. A chest opens for coins as it sets off, and
// a power-up gives a charge when it lands.
class LevelItemFound : public LevelFlight {
 public:
  inline static int& TotalAnimating = PerRun<int>();

  Ref<SpriteRenderer> Picture;
  Ref<LevelGoal> levelGoal;

  static void Spawn(Token* token, LevelGoal* goal);

  void OnEnable() override { ++TotalAnimating; }
  void OnDisable() override { --TotalAnimating; }

 private:
  void Animate(Token* token);
  void OpenChest();
  void Land();

  Ref<LevelPowerUp> powerUp_;
};

}  // namespace game
