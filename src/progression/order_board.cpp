/*
 * Hides every note, picks the orders that fit and hands each one to a note through SetOrder
 * whenever the board is enabled, then plays a particle effect at random intervals.
 */
#include "progression/order_board.h"

#include <algorithm>

#include "core/main.h"
#include "platform/animation/particles.h"
#include "progression/order_icon.h"

namespace game {

void OrderBoard::UpdateOrders() {
  for (OrderIcon* note : OrderIcons) note->Owner()->SetActive(false);

  std::vector<const OrderInfo*> orders;
  for (const OrderInfo& order : PlayerData().Orders) {
    if (order.UnlockedAndNotCollectedXP() || PlayerData().EndingCompleted) orders.push_back(&order);
  }
  // False sorts before true, hence the negation. With three notes and orders 4 to 7, of which 7
  // awaits pay, the cut keeps 7, 4, 5, and the second sort hangs them as 4, 5, 7.
  std::ranges::stable_sort(orders, {},
                           [](const OrderInfo* info) { return std::pair(!info->AwaitsPay(), info->Order); });
  orders.resize(std::min(orders.size(), OrderIcons.size()));
  std::ranges::stable_sort(orders, {}, &OrderInfo::Order);

  for (std::size_t i = 0; i < orders.size(); ++i) OrderIcons[i]->SetOrder(orders[i]->Order);
}

void OrderBoard::OnEnable() {
  UpdateOrders();
  StartRoutine(OrderBoardParticleSystem());
}

Routine OrderBoard::OrderBoardParticleSystem() {
  while (true) {
    co_await Seconds(static_cast<float>(GameRandom().Int(10, 30)));
    ParticleSystem->Play();
  }
}

}  // namespace game
