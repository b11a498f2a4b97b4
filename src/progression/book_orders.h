#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class FarmOrderBook;

// The book's pages of replay buttons. It opens one page before the one that was left.
class BookOrders : public Component {
 public:
  std::vector<Ref<Object>> Pages;
  int ActivePageIndex = 0;
  Ref<Button> btPriorPage;
  Ref<Button> btNextPage;
  std::vector<Ref<FarmOrderBook>> Orders;

  void PriorPage() { ShowPage(ActivePageIndex - 1); }
  void NextPage() { ShowPage(ActivePageIndex + 1); }

  void OnEnable() override;

 private:
  void ShowPage(int index);
};

}  // namespace game
