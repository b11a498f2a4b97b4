#pragma once

#include "core/prelude.h"

namespace game {

// A figure in the scenery who now and then turns to the castle and walks, once any magic is over.
class Wizard : public Component {
 public:
  // The scene's and the figure's.
  Ref<platform::Animator> Animator, Animator2;
  bool Walking = false;
  bool MagicCompleted = true;

  void CompletedWalking() { Walking = false; }
  void FadeInWizard();

  void OnEnable() override { StartRoutine(Wander()); }
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Wander();
};

// What the events of a wizard's magic call.
class WizardMagic : public Component {
 public:
  Ref<game::Wizard> Wizard;
  Ref<platform::ParticleSystem> ParticleSystem;

  void MagicStart() { Wizard->MagicCompleted = false; }
  void MagicReady() { Wizard->MagicCompleted = true; }
  void PlayMagic();
};

}  // namespace game
