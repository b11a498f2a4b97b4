/*
 * Moves a value back and forth between two bounds and writes it to the chosen axes.
 */
#include "farm/scenery/scale_up_down.h"

namespace game {

void ScaleUpDown::OnUpdate() {
  if (!Active) Rewind();
  value_ += (shrinking_ ? -Speed : Speed) * DeltaTime();
  // Tested before the clamp, which would hide the overshoot.
  if (value_ < MinValue) shrinking_ = false;
  if (value_ > MaxValue) shrinking_ = true;
  value_ = glm::clamp(value_, MinValue, MaxValue);
  Owner()->SetScale({ScaleX ? value_ : 1, ScaleY ? value_ : 1, ScaleZ ? value_ : 1});
}

}  // namespace game
