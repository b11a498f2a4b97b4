#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class LevelPowerUp;
enum class LevelPowerUps;
class Token;

// The row of the player's own power-ups. It darkens the screen while one is aimed, and chooses that one's targets.
class LevelPowerUpBar : public Component {
 public:
  inline static Ref<LevelPowerUpBar> instance;

  Ref<CanvasGroup> Help;
  Ref<Text> HelpDescription;
  Ref<Image> EscureceTela;
  // Shovel, whirlwind, lightning.
  std::vector<Ref<LevelPowerUp>> LevelPowerUpList;
  // The shovel or the lightning is at work, so the board has not settled.
  bool UsingPowerUp = false;
  // Seconds since the selection.
  float ActivePowerUpTickCount = 0;

  LevelPowerUp* GetPowerUp(LevelPowerUps kind) const;
  // The one that is being aimed, or null.
  LevelPowerUp* ActivePowerUp() const { return activePowerUp_; }
  void SetActivePowerUp(LevelPowerUp* button);
  // The screen is dark or still brightening, and the board belongs in front of it.
  bool IsDarkening() const;
  void TokenTouched(Token* token);
  // Drops the selection and ends whatever the power-ups are doing, for a board that is about to be cleared.
  void EndSequences();

  void OnCreate() override { instance = this; }
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { EndSequences(); }

 private:
  Routine Run(Routine sequence);

  Ref<LevelPowerUp> activePowerUp_;
  int sequences_ = 0;
};

}  // namespace game
