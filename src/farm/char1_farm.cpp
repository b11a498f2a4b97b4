/*
 * Select just runs the countdown out; OnUpdate then triggers the wave and draws the next wait.
 */
#include "farm/char1_farm.h"

#include "platform/animation/animator.h"

namespace game {

bool Char1Farm::Select() {
  NextWave = 0;
  return true;
}

void Char1Farm::OnUpdate() {
  NextWave -= DeltaTime();
  if (NextWave > 0) return;
  Animator->SetTrigger("Wave");
  NextWave = static_cast<float>(RandomInt(30, 100));
}

}  // namespace game
