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

// Texels for each unit of a baked texture's Size on a screen of this height: tall screens get art of twice the detail.
int ArtScale(int screenHeight);
// The same for any texture.
int TexelsPerUnit(const Texture& texture, int screenHeight);

// A texture is an array of layers without mip-maps. Its pages come first, then halved copies of them, and last, in the
// interface's texture, the glyphs. A sprite is drawn from the smallest copy that still has a texel for each of its
// pixels: a GL that runs in software samples one copy for half the cost of choosing a mip-map level at each pixel.
//
// How many copies of each page there are, the page itself included, each half the size of the one before.
int CopiesOf(const Texture& texture, int screenHeight);
// Where a copy of a page lies: its layer, and its corner and side as fractions of the layer.
struct PlaceOfCopy {
  int Layer = 0;
  glm::vec2 Corner{0};
  float Side = 1;
};
PlaceOfCopy PlaceCopy(const Texture& texture, int page, int copy, int copies);
// The layers that the pages and all their copies fill.
int LayersOf(const Texture& texture, int copies);

// A texture for a camera to draw into. Its v runs from 0 at the bottom to 1 at the top.
std::shared_ptr<const Texture> MakeRenderTexture(glm::ivec2 pixels);
// Smooth noise that tiles, for use as a displacement map.
std::shared_ptr<const Texture> MakeRippleTexture(int seed);

}  // namespace platform
