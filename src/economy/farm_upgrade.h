#pragma once

#include <array>

#include "core/prelude.h"

namespace game {

// The dialog that sells the next farm level, and shows what it brings.
class FarmUpgrade : public Component {
 public:
  Ref<Text> labelUpgrade, labelWater, labelStorage, labelWindmill, labelUnlocksAt;
  Ref<Button> btBuy;
  Ref<CanvasGroup> NotEnoughCoins;
  // The barn and the mill's slots at the levels 2, 3 and 4.
  std::array<Ref<Object>, 3> Storages, Windmills;

  struct Offer {
    int Price;
    int XPLevelNeeded;
    int Storage;
    int Water;
    const char* MillTerm;
  };
  // Null at the highest level.
  static const Offer* CurrentOffer();

  void Buy();
  void ShowNeedMoreCoinds();

  void OnEnable() override;
};

}  // namespace game
