#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/box.h"
#include "platform/text/fonts.h"

namespace platform {

// Glyphs are drawn from distance fields, which stay crisp at any size and give an outline of any width. A field runs
// from 0 at kFieldOutside ems outside the glyph's edge to 1 at kFieldInside ems inside it.
inline constexpr float kFieldOutside = 0.24f;
inline constexpr float kFieldInside = 0.08f;

// A glyph's room on the spare pages of the interface's texture.
struct GlyphCell {
  GlyphId Id;
  // What the cell covers around the glyph's origin, in ems.
  Box Area;
  // Counted from the first spare page.
  int Page = 0;
  // In the texture's units, from the top left.
  glm::ivec2 Corner{0};
  glm::ivec2 Size{0};
};

// Hands out room for glyphs as they are first drawn. It rasterises nothing: the renderer fills the cells.
class GlyphCache {
 public:
  static constexpr int kPages = 2;

  // Null when there is no room left. The pointer holds until the next call.
  const GlyphCell* Find(GlyphId glyph);
  // Starts afresh if room has run out. To be called between frames.
  void RecycleIfFull();

  // In the order they were added. A new generation means that all earlier cells are void.
  std::span<const GlyphCell> Cells() const { return cells_; }
  std::uint64_t Generation() const { return generation_; }
  // The spare pages that the cells handed out so far reach into.
  int PagesInUse() const { return cells_.empty() ? 0 : cells_.back().Page + 1; }

 private:
  static std::uint64_t NextGeneration();

  std::vector<GlyphCell> cells_;
  std::unordered_map<std::uint32_t, std::size_t> byGlyph_;
  std::uint64_t generation_ = NextGeneration();
  int page_ = 0;
  glm::ivec2 pen_{0};
  int rowHeight_ = 0;
};

// A cell's distance field, the same in all four channels, with `scale` pixels to a unit.
Bitmap RenderDistanceField(const GlyphCell& cell, int scale);

}  // namespace platform
