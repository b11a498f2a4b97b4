#pragma once

#include "core/prelude.h"

namespace game {

class BoardTab;

// A picture that comes loose from a cell and tumbles off the board.
class FallSprite : public Component {
 public:
  float AccelY = 1;
  float SpeedX = 0;
  float SpeedY = 0;
  float TickTime = 0;
  Ref<SpriteRenderer> sprite;

  static void Spawn(const BoardTab* tab, const Sprite* picture);
  void PlayAnim();

  void OnUpdate() override;
};

}  // namespace game
