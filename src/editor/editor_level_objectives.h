#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace game {

struct BoardObjective;
class EditorBoardObjective;
class PanelOrder;

// Keeps one row for each order of the edited level.
class EditorLevelObjectives : public Component {
 public:
  inline static Ref<EditorLevelObjectives> instance;
  static constexpr char kRowTemplate[] = "Prefabs/EditorOrder";

  Ref<Object> Content;
  std::vector<Ref<EditorBoardObjective>> ObjectivesGoals;
  Ref<PanelOrder> FrameOrder;

  void CleanOrders();
  void LoadOrders();
  // Adds a blank order and opens the order panel on it.
  void AddOrder();
  // Takes the order out of the level.
  void Remove(const BoardObjective* order);

  void OnCreate() override { instance = this; }

 private:
  void AddRow(BoardObjective& order);
};

}  // namespace game
