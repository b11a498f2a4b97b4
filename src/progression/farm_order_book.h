#pragma once

#include "core/prelude.h"

namespace game {

// A replay button of the book. Its object also has the button.
class FarmOrderBook : public Component {
 public:
  int OrderNumber = 0;
  Ref<Text> labelOrderNumber;

  // Only an order that has been won can be pressed.
  void SetOrderNumber(int order);
  void Play();
};

}  // namespace game
