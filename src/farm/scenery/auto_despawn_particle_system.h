#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/animation/particles.h"
#include "platform/scene/pool.h"

namespace game {

// Sends its object back to a pool when the particle system on it has stopped.
class AutoDespawnParticleSystem : public Component {
 public:
  std::string PoolName = "Farm";

  void OnCreate() override {
    Owner()->Get<ParticleSystem>()->Stopped.Add(this, [this] { Pool::Named(PoolName)->Despawn(Owner()); });
  }
};

}  // namespace game
