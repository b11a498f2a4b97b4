#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace platform {

// Fills its object's rectangle with a sprite, nine-sliced if that has a border.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string_view spriteName) : Sprite(SpriteNamed(spriteName)) {}
  // A plain rectangle of that colour.
  explicit Image(platform::Color color) : Solid(true) { Color = color; }

  enum class Fit { Stretch, Contain, Cover };
  enum class Fill { Horizontal, Vertical, Radial };

  // Without a sprite nothing is drawn, unless it is solid.
  const platform::Sprite* Sprite = nullptr;
  bool Solid = false;
  Fit Fitting = Fit::Stretch;
  // How much is shown: from the left, from the bottom, or clockwise from the top.
  float FillAmount = 1;
  Fill FillMethod = Fill::Horizontal;
  // Drawn without its colours, as for something that cannot be used.
  bool Grey = false;

  void Draw(Painter& painter) const override;
};

// Fills its object's rectangle with its colour, except for soft-cornered holes, through which the pointer also goes.
class CutOutMask : public Graphic {
 public:
  // Each of these that is active in the scene makes a hole of its rectangle.
  std::vector<Ref<Object>> Holes;
  // When off, there are no holes.
  bool Masking = true;

  void Draw(Painter& painter) const override;
};

}  // namespace platform
