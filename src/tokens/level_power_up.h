#pragma once

#include <array>
#include <vector>

#include "core/player_save_data.h"
#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace platform {
class LightningBolt;
}

namespace game {

class LevelPowerUpBar;
class Token;

// Charges of a power-up, sold together for diamonds.
struct ChargePack {
  int Charges = 0;
  int Diamonds = 0;
};

// The button of one of the player's power-ups, and what that power-up does. Its charges are those of the save record.
class LevelPowerUp : public Component, public PressHandler {
 public:
  Ref<LevelPowerUpBar> Bar;
  Ref<LightningBolt> LightningBoltPathScript;
  // Its flags are "Using", "ReadyForUse" and "Locked".
  Ref<Animator> UsingAnimator;
  Ref<Image> ItemSprite, PowerFill, Locked;
  Ref<Text> labelQtde;
  Ref<Object> btBuyMore;
  LevelPowerUps PowerUp = LevelPowerUps::Shovel;
  // Its picture, whose name is "powerup_" and the kind.
  const platform::Sprite* Sprite = nullptr;

  game::PowerUpSave* PowerUpSave = nullptr;
  bool ReadyForUse = false;
  // It is selected or at work.
  bool Using = false;
  // A whirlwind is paid for, and waits for the board to settle.
  bool FazFuracaoQuandoTiverTudoParado = false;

  // The packs on sale, of one, three and six charges.
  std::array<ChargePack, 3> ChargePacks() const;
  // Unlocks it with one charge.
  void ShowUnlock();
  void BuyMore();
  void DeselectPowerUp();
  void ShowHelp();
  void HideHelp();
  void FazFuracao();
  void BackToStartPosition();
  Routine UseShovel(LifeRef<Token> target);
  Routine UseLightning(std::vector<LifeRef<Token>> targets);
  // Puts it to rest at once. A whirlwind that has not begun gives its charge back.
  void Rest();

  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnPointerDown(PointerEvent& event) override;

 private:
  void SpendCharge();
  void LeadBoltTo(const Token* token);

  // The help has introduced it, so it shows no lock.
  bool introduced_ = false;
  int shownCharges_ = -1;
};

}  // namespace game
