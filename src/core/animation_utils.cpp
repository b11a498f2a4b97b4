/*
 * Draws random choices when the object is enabled, redraws the animator's number as time passes,
 * and carries out requests for sounds, animations and triggers by name.
 */
#include "core/animation_utils.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"

namespace game {

void AnimationUtils::OnEnable() {
  // The upper end is excluded, so 50 of 100 draws hide it. The required object matters only with
  // RandomInvisible set.
  if (RandomInvisible && (RandomInt(0, 100) < 50 || (RequiresGameObject && !RequiresGameObject->ActiveSelf())))
    Disable();
  DrawRandomParameter();
  if (PlayableDirectorRandomTime)
    PlayableDirectorRandomTime->Time = RandomFloat(0, PlayableDirectorRandomTime->Duration());
}

void AnimationUtils::OnUpdate() {
  tickCount_ += DeltaTime();
  if (tickCount_ <= 1) return;
  tickCount_ = 0;
  DrawRandomParameter();
}

void AnimationUtils::DrawRandomParameter() {
  if (AnimatorRandomTime) AnimatorRandomTime->SetInt("Random", RandomInt(0, 11));
}

void AnimationUtils::PlaySound(std::string_view name) {
  if (CanPlaySound) platform::PlaySound(name);
}

void AnimationUtils::ChangeAnimation(std::string_view name) {
  if (Animation) Animation->Play(name, /*fadeSeconds=*/1);
}

void AnimationUtils::AnimatorTrigger(std::string_view text) {
  const std::size_t split = text.find(';');
  for (Animator* animator : Animators) {
    // "door;open" triggers "open" on the listed animators whose object is named "door". Without a
    // semicolon the whole text serves as both.
    if (animator && animator->Owner()->Name == text.substr(0, split)) animator->SetTrigger(text.substr(split + 1));
  }
}

void AnimationUtils::Disable() { Owner()->SetActive(false); }

}  // namespace game
