/*
 * Makes a label count smoothly towards a number. OnFixedUpdate works out the target for gold and
 * diamonds and passes changes to SetValue, which tweens CurrentValue; ShowCurrent writes it out
 * rounded.
 */
#include "core/animated_value.h"

#include "board/board_statistics.h"
#include "core/main.h"
#include "level/diamond_bonus.h"
#include "platform/text/text.h"

namespace game {

AnimatedValue::AnimatedValue(Text* text, AnimatedValueEnum type) : label(text), ValueType(type) {}

void AnimatedValue::OnFixedUpdate() {
  if (ValueType != AnimatedValueEnum::Generic) {
    // With a balance of 120 and 20 coins in the air the target is 100.
    const int landed = ValueType == AnimatedValueEnum::Gold
                           ? PlayerData().Gold - RoundToInt(BoardStatistics::CoinsAnimating)
                           : PlayerData().Diamonds - RoundToInt(DiamondBonus::DiamondsAnimating);
    if (!started_ || RoundToInt(Value) != landed) SetValue(static_cast<float>(landed));
  }
  ShowCurrent();
}

void AnimatedValue::SetValue(float value, bool cancelAnimation) {
  // The exchange marks the first call, which jumps. Later, an unchanged target leaves a running
  // count alone.
  if (!std::exchange(started_, true) || cancelAnimation) {
    count_.Kill();
    Value = CurrentValue = value;
  } else if (Value != value) {
    Value = value;
    count_.Kill();
    count_ = tween::Value(this, &CurrentValue, Value, AnimTime).SetEase(Easing);
  }
  ShowCurrent();
}

void AnimatedValue::ShowCurrent() {
  const int number = RoundToInt(CurrentValue);
  if (!label || shown_ == number) return;
  shown_ = number;
  label->Set(std::to_string(number));
}

}  // namespace game
