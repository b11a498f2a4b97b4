#pragma once

#include "core/prelude.h"

namespace game {

struct BoardObjective;

enum class BoardObjectiveType { Order, GoldenTile, Box, Chain, Rock, Earth, Metal, Ice, GoldNugget };

// One row of the editor's goals: an order, or an obstacle's goal, which never asks for more than the board holds.
class EditorBoardObjective : public Component {
 public:
  BoardObjectiveType ObjectiveType = BoardObjectiveType::Order;
  BoardObjective* Objective = nullptr;
  Ref<Text> label;
  // An order's good and its customer.
  Ref<Image> Picture, CustomerImage;

  void Plus();
  void Minus();
  // These do nothing on the row of an obstacle.
  void EditOrder();
  void RemoveOrder();

  void OnStart() override { OnFixedUpdate(); }
  void OnFixedUpdate() override;
};

}  // namespace game
