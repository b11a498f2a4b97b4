#pragma once

#include "level/level_flight.h"

namespace game {

// Coins earned on the board. They are credited at once, but the counter shows them only when they have landed.
class CoinBonus : public LevelFlight {
 public:
  Ref<Text> label;
  float Coins = 0;

  // A water level pays nothing.
  static void Spawn(float coin, Vec3 position, float delay = 0, Object* getPositionFrom = nullptr);

  void OnDisable() override;

 private:
  Routine Animate(float delay, Ref<Object> getPositionFrom);
  void MoveToInterface();
  void Some();
};

}  // namespace game
