#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"

namespace baker {

// Where a sprite's top left corner lies, in units.
struct Place {
  int Page = 0;
  glm::ivec2 Corner{0};
};

struct Packing {
  glm::ivec2 PageSize{0};
  int Pages = 0;
  std::vector<Place> Places;
};

// Lays sprites of the given sizes out on equal pages, far enough apart that no mip-map level mixes two of them.
Packing Pack(std::span<const glm::ivec2> sizes);

// Copies a sprite to its place and repeats its edge pixels over the margin, so that tiles meet without seams.
void Paste(const platform::Bitmap& sprite, glm::ivec2 corner, int scale, platform::Bitmap& page);

}  // namespace baker
