#pragma once

#include <array>
#include <deque>
#include <string>

#include "board/board_animals_items.h"

namespace game {

class LevelGoal;

// One goal of a level. It is not set while Qtde is 0.
struct BoardObjective {
  int Qtde = 0;
  // The sprites of what counts, and of an order's customer.
  std::string spriteId = {};
  std::string CustomerSpriteId = {};

  // These belong to the running level: what is done, what is flying to the goals panel, the panel's row, and the level
  // item that the goal counts, if any.
  int QtdeCompleted = 0;
  int QtdeCompletedAnimating = 0;
  Ref<game::LevelGoal> LevelGoal = {};
  BoardAnimalItem* AnimalItem = nullptr;

  bool Exists() const { return Qtde > 0; }
  bool Completed() const { return QtdeCompleted >= Qtde; }
  // The board is playing, the goal's row is shown, and it needs more than is already on its way.
  bool ExistsIsActiveAndNotCompleted() const;
  // A flying piece has landed.
  void Add1Found();
  void CompleteOrder();
  // The coins that meeting it pays.
  int GoldBonus() const;
  // Null without a name.
  const Sprite* GetSprite() const;
  const Sprite* GetCustomerSprite() const;
  void Fields(Archive& a);
};

// A level's goals: one for each kind of obstacle, and the customers' orders.
struct BoardObjectives {
  BoardObjective GoldTile{.spriteId = "golden_tile"};
  BoardObjective Grass{.spriteId = "grass"};
  BoardObjective Box{.spriteId = "box"};
  BoardObjective Earth{.spriteId = "earth_01"};
  BoardObjective EarthGoldNugget{.spriteId = "earth_01"};
  BoardObjective Chain{.spriteId = "chain"};
  BoardObjective Ice{.spriteId = "ice_01"};
  BoardObjective Rock{.spriteId = "rock_01"};
  BoardObjective Imp;
  BoardObjective Metal{.spriteId = "metal_01"};
  std::deque<BoardObjective> Orders;

  // The ten goals above, with their names in a level file.
  struct Fixed {
    const char* Name;
    BoardObjective BoardObjectives::*Goal;
  };
  static const std::array<Fixed, 10> kFixed;

  BoardObjective& AddOrder() { return Orders.emplace_back(); }
  // Every goal is met, and the board's well, if it has one, holds water.
  bool Completed() const;
  void Fields(Archive& a);
};

}  // namespace game
