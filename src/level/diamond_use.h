#pragma once

#include "level/spend_popup.h"

namespace game {

// Diamonds spent. The balance changes at once, and the caller has checked that it can.
class DiamondUse : public SpendPopup {
 public:
  // On the board.
  static void Spawn(int diamond, Vec3 position);
  static void SpawnFarm(int diamond, Vec3 position);

 private:
  void Animate(int gems);
};

}  // namespace game
