#pragma once

#include "core/prelude.h"

namespace game {

enum class TokenPowerUpAnimationType { Token, Chest, Key };

// Wobbles its object while it is enabled.
class TokenPowerUpAnimation : public Component {
 public:
  explicit TokenPowerUpAnimation(TokenPowerUpAnimationType type = TokenPowerUpAnimationType::Token) : Type(type) {}
  TokenPowerUpAnimationType Type;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween swell_, sway_;
};

}  // namespace game
