#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

// The quads of a pass that hide all that lies under their opaque texels: plain sprites, fully tinted, that are large
// and solid enough to be worth a second look. Their opaque texels are painted and marked first, nearest first, so that
// what they hide need not be painted: in a scene of many layers a GL that runs in software spends most of its time on
// such pixels.
struct Occluders {
  // Drawn in order, each from one texture.
  struct Run {
    const platform::Texture* Texture;
    int FirstIndex;
    int IndexCount;
  };

  // Six for each quad, as for the pass itself.
  std::vector<std::uint32_t> Indices;
  std::vector<Run> Runs;

  // In pixels. Marking smaller ones would cost more than it saves.
  static constexpr float kLeastArea = 8000;
  // Of a sprite's trimmed box. Marking costs as much for a blank texel as for a solid one, so a sprite that is less
  // solid than this hides less than its marking costs.
  static constexpr float kLeastSolidShare = 0.45f;

  void Find(const DrawList& list, const DrawList::Pass& pass);
};

}  // namespace platform
