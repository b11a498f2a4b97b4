/*
 * Shows the frame and pulses the object while active, and eases it back to scale 1 afterwards.
 */
#include "tokens/token_selecionado_effect.h"

namespace game {

void TokenSelecionadoEffect::SetActive(bool active) {
  // Token::OnFixedUpdate calls this on its ticks, and without the return the pulse would start
  // over each time.
  if (active == active_) return;
  active_ = active;
  Frame->SetActive(active);
  tween::Kill(ObjectToScale);
  if (active) {
    tween::Scale(ObjectToScale, {0.95f, 0.85f, 1}, 0.5f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  } else {
    tween::Scale(ObjectToScale, 1, 0.2f);
  }
}

void TokenSelecionadoEffect::OnDisable() {
  active_ = false;
  if (!ObjectToScale || !Frame) return;
  tween::Kill(ObjectToScale);
  ObjectToScale->SetScale(1);
  Frame->SetActive(false);
}

}  // namespace game
