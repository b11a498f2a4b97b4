#pragma once

#include "core/prelude.h"

namespace game {

// Scatters its object on the ground when asked: anywhere between the bounds, at half to full size.
class LockYPos : public Component {
 public:
  // The lowest and highest world x and z.
  Vec2 X{0};
  Vec2 Z{0};
  bool MoveToRandom = false;

  void OnUpdate() override {
    if (!std::exchange(MoveToRandom, false)) return;
    Owner()->SetPosition({RandomFloat(X.x, X.y), 0, RandomFloat(Z.x, Z.y)})->SetScale(RandomFloat(0.5f, 1));
  }
};

}  // namespace game
