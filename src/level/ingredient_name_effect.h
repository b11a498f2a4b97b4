#pragma once

#include "core/prelude.h"

namespace game {

// Types its label out each time that it is shown.
class IngredientNameEffect : public Component {
 public:
  Ref<Text> label;

  void OnEnable() override;
};

}  // namespace game
