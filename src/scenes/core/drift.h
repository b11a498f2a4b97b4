#pragma once

#include "core/prelude.h"

namespace game::scenes {

// Endless idle motion for scenery: it travels sideways and wraps round beyond the widest screen, turns, and wanders.
class Drift : public Component {
 public:
  // Units and degrees a second.
  float Speed = 0;
  float Turn = 0;
  // How far it swings on each axis, and in how many seconds there and back.
  Vec2 Wander{0};
  Vec2 WanderSeconds{1};

  void OnUpdate() override;

 private:
  Vec2 Swing() const;

  double age_ = 0;
};

}  // namespace game::scenes
