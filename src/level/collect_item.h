#pragma once

#include "level/farm_reward.h"

namespace game {

class StoreItem;

// Harvested goods on their way to storage, which counts them as taking up space already.
class CollectItem : public FarmReward {
 public:
  Ref<platform::SpriteRenderer> SpriteRenderer;
  Ref<Text> labelText;
  const game::StoreItem* StoreItem = nullptr;

  // Also pays the experience. The picture takes `scale` seconds to grow.
  static void Spawn(const game::StoreItem* storeItem, Object* origin, int xp, float scale);

 private:
  Routine Animate(float growSeconds);
  void Credit() override;
};

}  // namespace game
