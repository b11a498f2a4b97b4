#pragma once

#include "level/spend_popup.h"

namespace game {

// Coins spent or handed back. The balance changes at once, and the caller has checked that it can.
class CoinUse : public SpendPopup {
 public:
  // On the board.
  static void Spawn(int coin, Vec3 position);
  static void SpawnFarm(int coin, Vec3 position);
  // Hands coins back.
  static void SpawnFarmCoinBonus(int coin, Vec3 position);

 private:
  void Animate(int coins, float maxScale);
  void Some() override;
};

}  // namespace game
