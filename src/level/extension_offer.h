#pragma once

#include "core/prelude.h"

namespace game {

// The offer to play on for diamonds, when a level's moves or time have run out.
class ExtensionOffer : public Component {
 public:
  static constexpr int kPrice = 20;

  Ref<Button> btBuy;
  // The price on the button.
  Ref<Object> Coin;
  // The bubble that says how many diamonds are missing.
  Ref<Object> NeedMoreCoins;
  Ref<Text> labelNeedMoreCoins;

  // Charges the price and extends the level, or opens the shop when the player cannot pay.
  void Buy();

 private:
  virtual void Extend() = 0;
  Routine ShowMissingDiamonds();
};

class formOutOfMoves : public ExtensionOffer {
 private:
  void Extend() override;
  Routine Plus5Moves();
};

class formOutOfTime : public ExtensionOffer {
 private:
  void Extend() override;
  Routine Plus30Seconds();
};

}  // namespace game
