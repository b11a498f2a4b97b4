#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

struct BoardAnimalItem;
struct BoardObjective;
class ObjectiveCompleted;

// Records a win as soon as it opens, then counts the results up and offers Continue.
class formLevelCompleted : public Component {
 public:
  // Its object also carries a canvas group.
  Ref<Button> btContinue;
  Ref<Text> labelOrderNumber, labelWater, labelTitle;
  // The parent of each is its whole line.
  Ref<Text> lbMovements, lbRemainingMovements, lbRemainingTime, lbTime, lbLevelGold, lbBonusGold;
  Ref<Object> PanelOrder, PanelWater;
  std::array<Ref<ObjectiveCompleted>, 4> Objectives;
  // How fast it counts. An impatient player raises it for good.
  float Turbo = 1.4f;
  int CurrentLevel = 0;

  // Gives the next icon, if one is left, to a goal that asks for something, and moves the index and the delay on.
  void CheckObjective(int& objectiveIndex, float& delay, const BoardObjective& goal);
  void CheckObjective(int& objectiveIndex, float& delay, const BoardAnimalItem& item);
  void Continue();

  void OnEnable() override;
  void OnUpdate() override;

 private:
  using Wording = std::string (*)(float value);

  void RecordWin();
  Routine DoTheMagic();
  Routine CountUp(Ref<Text> label, float total, Wording wording);
  void ShowGoalIcons();
  void ShowIcon(int& objectiveIndex, float& delay, std::string_view picture, int total);
};

}  // namespace game
