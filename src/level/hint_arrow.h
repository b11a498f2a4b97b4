#pragma once

#include "core/prelude.h"

namespace game {

enum class HintArrowDirection;

// The arrow that bobs beside a suggested swap, and goes away by itself.
class HintArrow : public Component {
 public:
  inline static Ref<HintArrow> instance;

  // It points to the right of this object.
  Ref<SpriteRenderer> Arrow;
  HintArrowDirection Direction{};
  float TickCount = 0;

  void Show(HintArrowDirection direction, Vec3 position);
  void Hide();

  void OnCreate() override { instance = this; }
  void OnUpdate() override;
};

}  // namespace game
