#pragma once

#include <array>
#include <cstddef>

#include "core/prelude.h"

namespace game {

class LevelPowerUp;

// Sells charges of one power-up for diamonds, in packs of one, three and six.
class formBuyPowerUp : public Component {
 public:
  struct Pack {
    Ref<Image> PowerUp;
    Ref<Text> labelPrice;
    // Takes the button's place to say how many diamonds are missing.
    Ref<Text> NeedMoreCoins;
    Ref<CanvasGroup> btBuyPrice;
  };

  std::array<Pack, 3> Packs;
  Ref<Text> labelTitle, labelDescription;
  Ref<game::LevelPowerUp> LevelPowerUp;

  void Show(game::LevelPowerUp* powerUp);
  void Buy();
  void Buy3();
  void Buy6();

  void OnDisable() override;

 private:
  void BuyPack(std::size_t index);
};

}  // namespace game
