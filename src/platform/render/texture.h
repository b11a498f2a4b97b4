#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace platform {

// Says where some pixels come from. The renderer uploads them when they are first drawn and forgets them when they
// have not been drawn for a while, so a texture can be made and dropped freely, with or without a window.
struct Texture {
  enum class Source {
    Atlas,    // baked pages shared by many sprites
    Picture,  // one baked page
    Memory,   // Pixels
    Target,   // whatever was last drawn into it
  };

  Texture(Source source, glm::ivec2 size);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Never used twice, unlike an address.
  const std::uint64_t Id;
  const Source From;
  // Of one page: units when baked, else pixels.
  const glm::ivec2 Size;
  std::string Name;
  int Pages = 1;
  Bitmap Pixels;
};

// A texture for a camera to draw into. Its v runs from 0 at the bottom to 1 at the top.
std::shared_ptr<const Texture> MakeRenderTexture(glm::ivec2 pixels);
// Smooth noise that tiles, for use as a displacement map.
std::shared_ptr<const Texture> MakeRippleTexture(int seed);

}  // namespace platform
