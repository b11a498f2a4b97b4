/*
 * Runs the wizard's endless round of waiting and walking, his fade-in and his magic's particles.
 */
#include "tokens/wizard.h"

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"

namespace game {

void Wizard::FadeInWizard() {
  Graphic* figure = Owner()->SetActive(true)->GetInChildren<Graphic>();
  if (!figure) return;
  figure->Color = WithAlpha(kWhite, 0);
  tween::Fade(figure, 1, 5);
}

Routine Wizard::Wander() {
  for (;;) {
    Animator2->SetFlag("Walking", false);
    co_await Seconds(static_cast<float>(RandomInt(20, 30)));
    while (!MagicCompleted) co_await Seconds(3);
    Animator->SetTrigger("TurnCastle");
    Animator2->SetTrigger("Walk");
    Animator2->SetFlag("Walking", true);
    Walking = true;
    // Waits for CompletedWalking to clear the flag set just above; without that call the round
    // stays here.
    co_await Until([this] { return !Walking; });
  }
}

void WizardMagic::PlayMagic() {
  PlaySound("magic");
  ParticleSystem->Play();
}

}  // namespace game
