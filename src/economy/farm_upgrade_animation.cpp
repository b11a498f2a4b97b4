/*
 * Keeps the barn on show in step with the saved farm level. Enabling sets the matching barn at
 * once, without an effect, and each update compares the level with the one last shown. A
 * difference starts the burst and the sound, and fades the old barn out while the new one fades
 * in.
 */
#include "economy/farm_upgrade_animation.h"

#include <algorithm>

#include "core/main.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 3;
}

// Levels outside the list take the nearest barn: with four sprites, level 0 gives the first and
// level 6 the last. The list must not be empty, since clamp needs a lower bound no greater than
// the upper.
Object* FarmUpgradeAnimation::BarnOf(int level) const {
  return Sprites[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(Sprites.size())) - 1)]->Owner();
}

void FarmUpgradeAnimation::OnCreate() {
  ParticleSystem->PlayOnEnable = false;
  ParticleSystem->Owner()->SetActive(false);
}

void FarmUpgradeAnimation::OnEnable() {
  OldStorageLevel = PlayerData().FarmSave.FarmLevel;
  for (SpriteRenderer* barn : Sprites) barn->Owner()->SetActive(barn->Owner() == BarnOf(OldStorageLevel));
}

void FarmUpgradeAnimation::OnUpdate() {
  const int level = PlayerData().FarmSave.FarmLevel;
  if (level == OldStorageLevel) return;
  // Stores the new level at once, so that the next update does not start the change again, and
  // yields the old one to find the barn to fade out.
  Object* before = BarnOf(std::exchange(OldStorageLevel, level));
  ParticleSystem->Owner()->SetActive(true);
  ParticleSystem->Play();
  PlaySound("sfx_build");

  for (SpriteRenderer* sprite : before->GetAllInChildren<SpriteRenderer>()) {
    tween::Kill(sprite);
    tween::Fade(sprite, 0, kFadeSeconds).OnComplete({before, [before] { before->SetActive(false); }});
  }
  for (SpriteRenderer* sprite : BarnOf(level)->SetActive(true)->GetAllInChildren<SpriteRenderer>()) {
    tween::Kill(sprite);
    sprite->Color = Rgb(0xffffff, 0);
    tween::Fade(sprite, 1, kFadeSeconds);
  }
}

}  // namespace game
