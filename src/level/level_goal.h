#pragma once

#include "core/prelude.h"

namespace game {

struct BoardObjective;
class LevelGoals;

enum class LevelGoalType { Customer, Other };

// One row of the goals panel. It counts its goal up, and once that is met pays a bonus and leaves.
class LevelGoal : public Component {
 public:
  Ref<Text> labelProgress;
  // The customer, or the piece of a goal without one.
  Ref<Image> ItemCustomerImage;
  Ref<CanvasGroup> Group;
  Ref<CanvasGroup> GoalBar;
  Ref<Text> labelCompleted;
  // Where the pieces fly to.
  Ref<Image> TokenImage;
  Ref<Image> FillBar;
  Ref<CanvasGroup> GoalBarLevelItem;
  Ref<Text> labelProgressLevelItem;
  Ref<Text> labelCompletedLevelItem;
  Ref<Image> FillBarLevelItem;

  // The count shown, which follows the goal's.
  float CurrentValue = 0;
  bool Visible = false;
  bool Completed = false;

  // Null once the row is leaving.
  game::BoardObjective* BoardObjective() const { return objective_; }
  void SetBoardObjective(game::BoardObjective* objective);
  LevelGoalType GoalType() const { return type_; }
  bool IsActiveNow() const;
  bool IsAnimalItemOrBucket() const;
  void ShowEffect(bool fadeIn);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine AnimateShowEffect(bool fadeIn);
  Routine AnimateHideEffect();
  Text* Progress() const;
  void ResizeGoalBar(float width, float seconds, Ease ease);

  game::BoardObjective* objective_ = nullptr;
  LevelGoalType type_ = LevelGoalType::Other;
  RoutineHandle showing_;
  float pictureRestY_ = 0;
  float barWidth_ = 0;
};

}  // namespace game
