#pragma once

#include <string_view>

#include "core/prelude.h"

namespace platform {
class Pool;
}

namespace game {

// The pool "BoardItems".
Pool* BoardItems();
// Takes something from that pool and puts it on the board, at a point of the world and in the board's scale.
Object* SpawnOnBoard(std::string_view templateName, Vec3 position);

// A burst of particles that goes back to the pool when the last of them has died.
class BoardEffect : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  Ref<ParticleSystem> particle;
};

}  // namespace game
