/*
 * Labels a replay button for one order and lets it be pressed only if that order is completed. A
 * press closes the surrounding dialog, then starts the order's level as a replay.
 */
#include "progression/farm_order_book.h"

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "progression/farm_orders.h"

namespace game {

void FarmOrderBook::SetOrderNumber(int order) {
  OrderNumber = order;
  Owner()->Name = Format("Order {0}", order);
  labelOrderNumber->Set(std::to_string(order));
  Owner()->Get<Button>()->Interactable = PlayerData().OrderInfo(order).Completed();
}

void FarmOrderBook::Play() {
  Dialogs::CloseDialog(Owner()->GetInParents<Dialog>(), {this, [this] { FarmOrders::StartOrder(OrderNumber, true); }});
}

}  // namespace game
