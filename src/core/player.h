#pragma once

#include <string>

#include "core/player_save_data.h"

namespace game {

struct Player {
  // A player without a name is no game.
  std::string Name;
  PlayerSaveData SaveData;

  Player() = default;
  // A new game, with its own identity, the starting goods and two tomato plots.
  explicit Player(std::string name);

  PowerUpSave& GetPowerUpSave(LevelPowerUps powerUp);
  // Unlocks that many further orders, as far as there are any, and refreshes the order board.
  void UnlockOrders(int orders);
  // What the well holds at this farm level.
  int MaxWater() const;

  void Fields(Archive& a);
};

}  // namespace game
