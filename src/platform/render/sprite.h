#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/box.h"

namespace platform {

struct Texture;

// A named picture. Sprites never change, and asking about one needs no window.
struct Sprite {
  std::string Name;
  // The folder of assets/art that it comes from.
  std::string Atlas;
  // In units.
  glm::vec2 Size{0};
  // As fractions of the size, from the bottom left.
  glm::vec2 Pivot{0.5f};
  // The edges that nine-slicing does not stretch, in units: left, bottom, right, top.
  glm::vec4 Border{0};

  // The part that is not blank, as fractions of the size, and where that part's corners lie on the texture's page.
  Box Trim = kUnitBox;
  Box Uv{{0, 1}, {1, 0}};
  std::shared_ptr<const platform::Texture> Texture;
  int Page = 0;
  // The share of the trimmed part that nothing shows through.
  float Solid = 0;

  // The area that it covers with its pivot at the origin.
  Box Bounds() const { return {-Pivot * Size, (1.0f - Pivot) * Size}; }
  bool Opaque() const { return Solid == 1; }
};

// The baked sprite of that name, valid for as long as the program runs. A missing one gives null, silently.
const Sprite* FindSprite(std::string_view name);
// Every baked sprite, ordered by name.
std::span<const Sprite> AllSprites();
// The texture that the interface's sprites and all glyphs share; null when the art has not been baked.
const Texture* InterfaceTexture();

// Makes a sprite, one unit to a pixel, from the bytes of a PNG or JPEG file. Anything else gives null.
std::shared_ptr<const Sprite> DecodeSprite(std::string_view bytes);

}  // namespace platform
