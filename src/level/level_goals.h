#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

struct BoardObjective;
class LevelGoal;

// The goals panel: a row for each goal of the running level, of which the first four are in view.
class LevelGoals : public Component {
 public:
  static constexpr float kRowHeight = 170;
  static constexpr int kRowsInView = 4;

  std::vector<BoardObjective*> Objectives;
  // From the top down. A row leaves the list when it has faded away.
  std::vector<Ref<LevelGoal>> LevelGoalList;

  // Gathers the goals of the level that has just been loaded, and builds their rows.
  void UpdateObjectivesList();
  void UpdateObjectives();
  // Lets go of the goals, as it must before the board does.
  void Clear();
  // The goal's row, or null.
  LevelGoal* GetGoal(const BoardObjective* objective) const;
  void HideLevelGoalAndMoveOthersUp(LevelGoal* row);

 private:
  void DestroyRows();
};

}  // namespace game
