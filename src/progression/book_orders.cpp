/*
 * Shows one page at a time and, on each enabling, steps back a page and numbers the orders from 1.
 */
#include "progression/book_orders.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "progression/farm_order_book.h"

namespace game {

void BookOrders::OnEnable() {
  PriorPage();
  int number = 0;
  for (FarmOrderBook* order : Orders) order->SetOrderNumber(++number);
}

void BookOrders::ShowPage(int index) {
  const int last = static_cast<int>(Pages.size()) - 1;
  // With three pages, -1 becomes 0 and 3 becomes 2, so there must be at least one page.
  ActivePageIndex = std::clamp(index, 0, last);
  for (int page = 0; page <= last; ++page) Pages[page]->SetActive(page == ActivePageIndex);
  btPriorPage->Interactable = ActivePageIndex > 0;
  btNextPage->Interactable = ActivePageIndex < last;
}

}  // namespace game
