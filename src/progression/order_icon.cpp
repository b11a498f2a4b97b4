/*
 * Shows an order's number on a note and, when that order awaits pay, runs a timed routine that
 * grants its experience, marks it paid and unlocks more orders. SetOrder is the way in, and the
 * note hides itself before the unlocking, so that it is free to be filled again.
 */
#include "progression/order_icon.h"

#include "core/main.h"
#include "level/xp_bonus.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "progression/farm_tutorial.h"

namespace game {

namespace {

// How many further orders each one unlocks when it is paid, ten to a row. With the first they make a hundred.
constexpr int kUnlocks[OrderIcon::kLastOrder] = {
    3, 2, 1, 2, 2, 1, 1, 2, 2, 2,  //
    1, 1, 0, 0, 2, 1, 3, 0, 0, 1,  //
    0, 1, 2, 0, 1, 0, 1, 0, 1, 0,  //
    1, 0, 2, 2, 1, 2, 2, 0, 1, 1,  //
    0, 1, 1, 2, 2, 1, 1, 0, 1, 2,  //
    0, 2, 1, 0, 2, 1, 2, 1, 1, 0,  //
    1, 1, 0, 1, 0, 1, 2, 1, 1, 1,  //
    2, 1, 0, 1, 2, 0, 1, 1, 2, 0,  //
    1, 2, 1, 1, 0, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
};

}  // namespace

// Pay rises by 20 with each block of ten, since integer division rounds down: order 11 gives 20 /
// 10 = 2 and so 70, as does order 20, while 21 gives 90.
int OrderIcon::OrderXPBonus() const {
  if (Order <= 10) return 50;
  return Order <= 200 ? 30 + 20 * ((Order + 9) / 10) : 0;
}

int OrderIcon::CheckUnlockNewOrders() const { return Order >= 1 && Order <= kLastOrder ? kUnlocks[Order - 1] : 0; }

void OrderIcon::SetOrder(int order) {
  Owner()->SetActive(true);
  Check->Owner()->SetActive(false);
  // Only a new number fades in, so a refresh with the same order does not flicker. The old tween
  // is killed first, or it would go on changing the same Alpha.
  if (order != Order) {
    auto* group = Owner()->Get<CanvasGroup>();
    tween::Kill(group);
    group->Alpha = 0;
    tween::Fade(group, 1, 1);
  }
  Order = order;
  labelOrder->Set(std::to_string(order));
  if (PlayerData().OrderInfo(order).AwaitsPay()) StartRoutine(AnimateOrderCompleted());
}

Routine OrderIcon::AnimateOrderCompleted() {
  Main::main->SetBlockedUITickCount(3);
  auto* animator = Owner()->Get<Animator>();
  animator->SetEnabled(true);
  animator->Play("OrderCompleted");
  co_await Seconds(2.3f);

  // The refill that unlocking brings may give this note another order.
  const int paid = Order;
  PlayerSaveData& data = PlayerData();
  XPBonus::Spawn(Owner()->Position(), OrderXPBonus());
  data.OrderInfo(paid).CollectedXP = true;
  data.FarmQuests.OrderCompleted(paid);
  Owner()->SetActive(false);
  // The count is worked out before UnlockOrders runs, so it still belongs to the paid order.
  // Paying order 1 unlocks 3.
  Main::main->player().UnlockOrders(CheckUnlockNewOrders());
  if (paid == kLastOrder && !data.EndingCompleted) {
    data.NeedShowEnding = true;
    FarmTutorial::instance->CheckTutorials();
  }
}

void OrderIcon::OnDisable() {
  // Undoes what the animation may have left, so that the note's next order starts at normal scale
  // and at the rotation stored in OnCreate.
  Owner()->Get<Animator>()->SetEnabled(false);
  Owner()->SetScale(1)->SetRotation(rotation_);
}

}  // namespace game
