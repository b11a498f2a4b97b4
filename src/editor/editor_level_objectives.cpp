/*
 * Mirrors the level's orders as rows in the editor. Each row points straight at its element of
 * Orders instead of holding a copy, so edits in a row reach the level at once.
 */
#include "editor/editor_level_objectives.h"

#include <algorithm>

#include "board/board.h"
#include "editor/editor_board_objective.h"
#include "editor/panel_order.h"
#include "platform/scene/templates.h"

namespace game {

void EditorLevelObjectives::CleanOrders() {
  // The list is emptied before the rows are destroyed, so it never holds a destroyed row.
  for (const EditorBoardObjective* row : std::exchange(ObjectivesGoals, {})) row->Owner()->DestroyNow();
}

void EditorLevelObjectives::LoadOrders() {
  CleanOrders();
  for (BoardObjective& order : Board::board->Objectives->Orders) AddRow(order);
}

void EditorLevelObjectives::AddOrder() {
  BoardObjective& order = Board::board->Objectives->AddOrder();
  AddRow(order);
  FrameOrder->Show(&order);
}

void EditorLevelObjectives::Remove(const BoardObjective* order) {
  auto& orders = Board::board->Objectives->Orders;
  // Matches by address, as two orders may have equal contents. An order that is not found leaves
  // the list as it is.
  const auto found = std::ranges::find_if(orders, [order](const BoardObjective& each) { return &each == order; });
  if (found != orders.end()) orders.erase(found);
  // The other orders have moved, and their rows point at where they were.
  LoadOrders();
}

void EditorLevelObjectives::AddRow(BoardObjective& order) {
  auto* row = Instantiate(kRowTemplate, {.Parent = Content})->Get<EditorBoardObjective>();
  row->Objective = &order;
  ObjectivesGoals.emplace_back(row);
}

}  // namespace game
