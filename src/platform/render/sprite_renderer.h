#pragma once

#include <string_view>

#include "platform/render/graphic.h"
#include "platform/render/sprite.h"

namespace platform {

// The baked sprite of that name. A missing one is logged as an error and gives null.
const Sprite* SpriteNamed(std::string_view name);

// Draws a sprite at its own size in its object's x-y plane, with the sprite's pivot at the object's position.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName, int sortingOrder = 0) : Sprite(SpriteNamed(spriteName)) {
    SortingOrder = sortingOrder;
  }

  const platform::Sprite* Sprite = nullptr;
  // Mirrored about the pivot.
  bool FlipX = false;
  bool FlipY = false;
  // When not zero it is drawn at this size instead, nine-sliced if the sprite has a border.
  Vec2 Size{0};
  // A gold shine over the sprite, from 0 to 1.
  float Shine = 0;

  void Draw(Painter& painter) const override;
};

}  // namespace platform
