#pragma once

#include <vector>

#include "core/prelude.h"
#include "platform/render/box.h"
#include "platform/render/graphic.h"
#include "platform/render/painter.h"

namespace game {

// Thousands of sprites that never move, such as a meadow's tufts or a wood, for the cost of those that are in view.
// They lie in its object's x-y plane, and the higher ones are drawn first.
class SpriteScatter : public Graphic {
 public:
  SpriteScatter() { Still = true; }
  // A negative x scale mirrors the sprite.
  void Add(const Sprite* sprite, Vec2 at, Vec2 scale = Vec2(1), platform::Color tint = kWhite);

  void OnCreate() override;
  void Draw(Painter& painter) const override;

 private:
  struct Piece {
    const Sprite* Picture;
    Vec2 At;
    Box Area;
    platform::Color Tint;
  };

  std::vector<Piece> pieces_;
  // Most frames draw the same pieces from the same place.
  mutable PaintedQuads painted_;
};

}  // namespace game
