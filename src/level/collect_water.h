#pragma once

#include "level/farm_reward.h"

namespace game {

// One unit of water on its way to the farm's water counter.
class CollectWater : public FarmReward {
 public:
  inline static int& TotalCollectWater = PerRun<int>();

  Ref<platform::SpriteRenderer> SpriteRenderer;

  static void Spawn(Object* origin);

  void OnEnable() override { ++TotalCollectWater; }
  void OnDisable() override { --TotalCollectWater; }

 private:
  Routine Animate();
  void Credit() override;
};

}  // namespace game
