/*
 * Turns the goals of the loaded board into a column of rows and closes the gap when one leaves.
 * UpdateObjectivesList gathers pointers to goals that the board holds, and UpdateObjectives builds
 * the rows from them. A finished row calls HideLevelGoalAndMoveOthersUp, which brings the next
 * waiting row into view.
 */
#include "level/level_goals.h"

#include <algorithm>
#include "board/board.h"
#include "level/level_goal.h"
#include "platform/scene/templates.h"

namespace game {

void LevelGoals::UpdateObjectivesList() {
  BoardObjectives& goals = *Board::board->Objectives;
  Objectives.clear();
  for (BoardObjective& order : goals.Orders) Objectives.push_back(&order);
  if (goals.EarthGoldNugget.Qtde > 0) {
    goals.EarthGoldNugget.spriteId = "gold_nugget_big";
    Objectives.push_back(&goals.EarthGoldNugget);
  }

  auto& items = Board::board->BoardAnimalsItems->Items;
  // This erases from the board's own list, so the other items are gone for every later reader and
  // not just for the panel.
  std::erase_if(items, [](const BoardAnimalItem& item) { return item.Item != "tk_bucket"; });
  for (BoardAnimalItem& item : items) {
    if (item.Qtde <= 0 && item.QtdeInLevel <= 0) continue;
    BoardObjective& goal = goals.Orders.emplace_back();
    goal.spriteId = item.Item;
    goal.AnimalItem = &item;
    goal.Qtde = item.QtdeTotal();
    Objectives.push_back(&goal);
  }
  for (BoardObjective* goal : Objectives) goal->QtdeCompleted = 0;
  UpdateObjectives();
}

void LevelGoals::UpdateObjectives() {
  DestroyRows();
  for (BoardObjective* goal : Objectives) {
    const int place = static_cast<int>(LevelGoalList.size());
    LevelGoal* row = Instantiate("LevelGoal", {.Parent = Owner()})->Get<LevelGoal>();
    row->SetBoardObjective(goal);
    goal->LevelGoal = row;
    // Rows hang downwards from the panel's origin: the third has place 2 and sits at -340.
    row->Owner()->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(place)});
    // Rows past the fourth are built but stay transparent until one above them leaves.
    if (place < kRowsInView) row->ShowEffect(true);
    LevelGoalList.push_back(row);
  }
}

void LevelGoals::Clear() {
  DestroyRows();
  Objectives.clear();
}

void LevelGoals::DestroyRows() {
  Owner()->DestroyChildrenNow();
  LevelGoalList.clear();
}

// A row that is leaving has a null goal, so it is no longer found by the goal it had.
LevelGoal* LevelGoals::GetGoal(const BoardObjective* objective) const {
  for (LevelGoal* row : LevelGoalList) {
    if (row->BoardObjective() == objective) return row;
  }
  return nullptr;
}

void LevelGoals::HideLevelGoalAndMoveOthersUp(LevelGoal* row) {
  row->Owner()->SetActive(false);
  auto below = std::find(LevelGoalList.begin(), LevelGoalList.end(), row);
  if (below == LevelGoalList.end()) return;
  below = LevelGoalList.erase(below);

  // One departure makes room for one row, so only the first that has never been shown is revealed.
  bool revealed = false;
  for (float delay = 0; below != LevelGoalList.end(); ++below, delay += 0.3f) {
    LevelGoal* other = *below;
    // Finishes a move still under way, so that the next one starts from a settled place.
    tween::Complete(other->Owner());
    if (!revealed && !other->Visible && !other->Completed) {
      other->ShowEffect(false);
      revealed = true;
    }
    // The place is counted after the erase, so it is already the new one. The rows set off 0.3
    // seconds apart, from the top down.
    const auto place = static_cast<float>(below - LevelGoalList.begin());
    tween::AnchoredMoveY(other->Owner(), -kRowHeight * place, 1).SetDelay(delay).SetEase(Ease::InBack);
  }
}

}  // namespace game
