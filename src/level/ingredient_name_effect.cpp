#include "level/ingredient_name_effect.h"

#include "platform/text/text.h"

namespace game {

void IngredientNameEffect::OnEnable() {
  label->VisibleCharacters = 0;
  tween::Kill(this);
  // The text may be set, or change, after it is shown.
  const auto type = [this](float share) {
    label->VisibleCharacters = share < 1 ? RoundToInt(share * static_cast<float>(label->CharacterCount())) : INT_MAX;
  };
  tween::Value(
      this, [] { return 0.0f; }, type, 1, 0.5f)
      .SetEase(Ease::InOutSine);
}

}  // namespace game
