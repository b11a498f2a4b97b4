#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

enum class StoreIAPButtonType { Diamonds, RemoveAds, FreeDiamonds };

// One offer of the diamond shop.
class StoreIAPButton : public Component {
 public:
  game::StoreIAPButtonType StoreIAPButtonType = game::StoreIAPButtonType::Diamonds;
  // As the purchase service knows it.
  std::string ProductId;
  int DiamondBonus = 0;
  Ref<Text> labelPrice, labelBonus;

  // Fills its texts in, and shows it exactly when it can be had now.
  void Refresh();
  // Asks the service, unless an answer is still to come.
  void Purchase();
  // Hands over what was bought, and writes the save at once.
  void PurchaseCompleted();

 private:
  bool IsOwned() const;

  bool purchasing_ = false;
};

}  // namespace game
