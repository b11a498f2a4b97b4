#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

// Shows the barn of the farm's level, and cross-fades to the next one with a burst when that rises.
class FarmUpgradeAnimation : public Component {
 public:
  // The level on show.
  int OldStorageLevel = 1;
  // One for each level.
  std::vector<Ref<SpriteRenderer>> Sprites;
  Ref<platform::ParticleSystem> ParticleSystem;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Object* BarnOf(int level) const;
};

}  // namespace game
