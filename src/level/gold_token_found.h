#pragma once

#include "core/prelude.h"

namespace game {

// A pooled piece of gold or metal that is tossed up, tumbles down and fades.
class GoldTokenFound : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  const Sprite* Gold = nullptr;
  const Sprite* Metal = nullptr;

  void Animate(bool metal);
  void Completed();

  void OnUpdate() override;

 private:
  Vec2 velocity_{0};
  Vec3 spin_{0};
  float faded_ = 0;
  // It is pushed upwards until it has passed this height.
  float topY_ = 0;
  bool pullDown_ = false;
};

}  // namespace game
