#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

// A pooled thing on its way from the board to the level's interface.
class LevelFlight : public Component {
 public:
  // Sends them all back to the pool without letting them land.
  static void EndAll();

 protected:
  // Takes a copy of the template from the board's pool.
  static Object* Launch(std::string_view templateName, Vec3 position);
  void Despawn();
  // Swings across the screen to the level's coin counter.
  Tween FlyToCoinCounter(float seconds);
};

}  // namespace game
