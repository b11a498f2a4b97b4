#pragma once

#include "core/prelude.h"

namespace game {

// One goal's icon on the level-completed form.
class ObjectiveCompleted : public Component {
 public:
  Ref<Image> spriteObjective;
  Ref<Text> labelQtde;

  void Show(const Sprite* sprite, float delay, int total);
  void Hide();
};

}  // namespace game
