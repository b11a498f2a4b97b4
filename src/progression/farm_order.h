#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class FarmOrderProduct;

// The button of one order in the orders dialog.
class FarmOrder : public Component {
 public:
  int OrderNumber = 0;
  Ref<Text> labelOrderNumber;
  Ref<platform::Toggle> Toggle;
  bool CanPlay = false;

  void SetOrderNumber(int order);
  void Select(bool selected);
  // Fills the hidden rows from the level that was read last, one for each good, and tells whether it can be played.
  bool ShowOrder(const std::vector<Ref<FarmOrderProduct>>& rows);
};

}  // namespace game
