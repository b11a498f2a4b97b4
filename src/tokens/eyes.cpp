/*
 * A routine shows the closed eyes for 0.3 seconds between random waits, and the late update hides
 * them while the character is translucent.
 */
#include "tokens/eyes.h"

#include "platform/render/sprite_renderer.h"

namespace game {

Routine Eyes::Blink() {
  for (;;) {
    EyesObject->SetActive(true);
    co_await Seconds(0.3f);
    EyesObject->SetActive(false);
    NextBlinkIn = static_cast<float>(RandomInt(2, 7));
    co_await Seconds(NextBlinkIn);
  }
}

void Eyes::OnLateUpdate() {
  if (SpriteMeshInstance->Color.a < 1) EyesObject->SetActive(false);
}

}  // namespace game
