/*
 * Works out where sprites go on atlas pages and copies their pixels there. Pack counts in blocks
 * and answers in units; Paste multiplies such a corner by the scale to reach pixels. Both take a
 * sprite's footprint from Blocks, so Paste fills the area that Pack set aside.
 */
#include "packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/baked_art.h"

namespace baker {
namespace {

// A texel of the smallest mip-map level covers one block; sprites are packed in whole blocks.
constexpr int kBlock = 4;
constexpr int kMargin = kBlock / 2;

// Adds both margins and rounds up: a side of 10 units gives (10 + 4 + 3) / 4 = 4 blocks, or 16
// units.
glm::ivec2 Blocks(glm::ivec2 size) { return (size + 2 * kMargin + kBlock - 1) / kBlock; }

}  // namespace

Packing Pack(std::span<const glm::ivec2> sizes) {
  glm::ivec2 page(platform::baked::kPageSide / kBlock);
  std::vector<stbrp_rect> waiting(sizes.size());
  for (std::size_t index = 0; index < sizes.size(); ++index) {
    const glm::ivec2 blocks = Blocks(sizes[index]);
    page = glm::max(page, blocks);
    // Placed entries are erased between rounds, so the id leads back to the sprite, not the
    // position.
    waiting[index].id = static_cast<int>(index);
    waiting[index].w = blocks.x;
    waiting[index].h = blocks.y;
  }
  Packing packing{page * kBlock, 0, std::vector<Place>(sizes.size())};
  std::vector<stbrp_node> nodes(page.x);
  // The page is at least as large as the largest sprite, so each round places one or more and the
  // loop ends.
  for (; !waiting.empty(); ++packing.Pages) {
    stbrp_context context;
    stbrp_init_target(&context, page.x, page.y, nodes.data(), page.x);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    for (const stbrp_rect& rect : waiting) {
      if (rect.was_packed != 0)
        packing.Places[rect.id] = {packing.Pages, glm::ivec2(rect.x, rect.y) * kBlock + kMargin};
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
  }
  return packing;
}

void Paste(const platform::Bitmap& sprite, glm::ivec2 corner, int scale, platform::Bitmap& page) {
  const glm::ivec2 start = (corner - kMargin) * scale;
  // At scale 2, a sprite 20 pixels wide gets 32 columns: 4 repeat its left edge, 20 are its own
  // and 8 repeat its right edge.
  const glm::ivec2 extent = Blocks(glm::ivec2(sprite.Width, sprite.Height) / scale) * kBlock * scale;
  for (int y = 0; y < extent.y; ++y) {
    const int row = std::clamp(y - kMargin * scale, 0, sprite.Height - 1);
    for (int x = 0; x < extent.x; ++x) {
      page.At(start.x + x, start.y + y) = sprite.At(std::clamp(x - kMargin * scale, 0, sprite.Width - 1), row);
    }
  }
}

}  // namespace baker
