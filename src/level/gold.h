#pragma once

#include "core/prelude.h"

namespace game {

// A pooled burst of gold with a rising amount. Its object also carries the particles.
class Gold : public Component {
 public:
  Ref<Text> Score;
  float TickTime = 0;

  void Animate(int value);

  void OnSpawned() override;
  void OnUpdate() override;
};

}  // namespace game
