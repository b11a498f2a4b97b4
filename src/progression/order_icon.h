#pragma once

#include "core/prelude.h"

namespace game {

// One note of the order board. Its object also has a canvas group, and an animator with "OrderCompleted".
class OrderIcon : public Component {
 public:
  static constexpr int kLastOrder = 100;

  Ref<Text> labelOrder;
  Ref<SpriteRenderer> Check;
  int Order = 0;

  // A won order that has not been paid is ticked off and paid.
  void SetOrder(int order);
  int OrderXPBonus() const;
  // How many further orders paying this one unlocks.
  int CheckUnlockNewOrders() const;

  void OnCreate() override { rotation_ = Owner()->Rotation(); }
  void OnDisable() override;

 private:
  Routine AnimateOrderCompleted();

  Vec3 rotation_{0};
};

}  // namespace game
