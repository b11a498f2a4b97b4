/*
 * Keeps one goal row of the editor in step with the level. An order's row shows the order it was
 * given, while an obstacle's row looks up its goal and its cap by type. Plus and Minus change the
 * quantity through the Objective pointer, and the next fixed update trims an obstacle's goal and
 * shows the result.
 */
#include "editor/editor_board_objective.h"

#include "board/board.h"
#include "editor/editor_level_objectives.h"
#include "editor/panel_order.h"
#include "editor/quantity_step.h"
#include "platform/text/text.h"

namespace game {
namespace {

struct FixedGoal {
  BoardObjective BoardObjectives::*Goal;
  int BoardInfo::*Cap;
};

// In the order of BoardObjectiveType, from its second value.
constexpr FixedGoal kFixedGoals[] = {
    {&BoardObjectives::GoldTile, &BoardInfo::TotalGold},
    {&BoardObjectives::Box, &BoardInfo::TotalBox},
    {&BoardObjectives::Chain, &BoardInfo::TotalChain},
    {&BoardObjectives::Rock, &BoardInfo::TotalRock},
    {&BoardObjectives::Earth, &BoardInfo::TotalEarth},
    {&BoardObjectives::Metal, &BoardInfo::TotalMetal},
    {&BoardObjectives::Ice, &BoardInfo::TotalIce},
    {&BoardObjectives::EarthGoldNugget, &BoardInfo::TotalEarthGoldNugget},
};

}  // namespace

void EditorBoardObjective::OnFixedUpdate() {
  if (ObjectiveType == BoardObjectiveType::Order) {
    label->Set(Objective->Qtde > 0 ? fmt::format("x {}", Objective->Qtde) : "");
    Picture->Sprite = Objective->GetSprite();
    CustomerImage->Sprite = Objective->GetCustomerSprite();
    return;
  }
  const Board& board = *Board::board;
  // Order has the value 0 and has returned above, so GoldenTile, with 1, takes entry 0.
  const auto& [goal, cap] = kFixedGoals[static_cast<int>(ObjectiveType) - 1];
  // Each big rock hides a nugget too.
  const int extra = ObjectiveType == BoardObjectiveType::GoldNugget ? board.Info->TotalBigRock : 0;
  Objective = &(board.Objectives->*goal);
  // With 3 nuggets in earth and 2 big rocks the cap is 5, so a goal of 7 drops to 5.
  Objective->Qtde = std::min(Objective->Qtde, board.Info->*cap + extra);
  label->Set(fmt::format("x {}", Objective->Qtde));
}

void EditorBoardObjective::Plus() { StepQuantity(Objective->Qtde, 1); }

void EditorBoardObjective::Minus() { StepQuantity(Objective->Qtde, -1); }

void EditorBoardObjective::EditOrder() {
  if (ObjectiveType == BoardObjectiveType::Order) EditorLevelObjectives::instance->FrameOrder->Show(Objective);
}

void EditorBoardObjective::RemoveOrder() {
  // Remove rebuilds the order rows and destroys this one on the way, so nothing here may use the
  // row after the call.
  if (ObjectiveType == BoardObjectiveType::Order) EditorLevelObjectives::instance->Remove(Objective);
}

}  // namespace game
