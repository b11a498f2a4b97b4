/*
 * Runs two endless yoyo tweens, on scale and rotation, from OnEnable until OnDisable kills them.
 */
#include "tokens/token_power_up_animation.h"

namespace game {

void TokenPowerUpAnimation::OnEnable() {
  if (Type == TokenPowerUpAnimationType::Token) {
    swell_ = tween::Scale(Owner(), {0.9f, 1.15f, 1}, 0.5f);
    // Relative, so it starts from the current angle, while the other types swing between -8 and 8.
    sway_ = tween::Rotate(Owner(), {0, 0, -10}, 1).SetRelative();
  } else {
    swell_ = tween::Scale(Owner(), 0.85f, 4);
    sway_ = tween::Rotate(Owner()->SetAngle(-8), {0, 0, 8}, 3);
  }
  for (const Tween& loop : {swell_, sway_}) loop.SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

void TokenPowerUpAnimation::OnDisable() {
  swell_.Kill();
  sway_.Kill();
}

}  // namespace game
