#pragma once

#include <optional>

#include "core/prelude.h"

namespace game {

enum class AnimatedValueEnum { Generic, Gold, Diamond };

// A number that counts towards its value. For coins and diamonds it follows the balance, less what is still flying.
class AnimatedValue : public Component {
 public:
  explicit AnimatedValue(Text* text = nullptr, AnimatedValueEnum type = AnimatedValueEnum::Generic);

  float AnimTime = 1;
  Ease Easing = Ease::OutSine;
  Ref<Text> label;
  AnimatedValueEnum ValueType;
  float Value = 0;
  // What is shown.
  float CurrentValue = 0;

  // The first value shows at once.
  void SetValue(float value, bool cancelAnimation = false);

  void OnEnable() override { OnFixedUpdate(); }
  void OnFixedUpdate() override;

 private:
  void ShowCurrent();

  Tween count_;
  bool started_ = false;
  std::optional<int> shown_;
};

}  // namespace game
