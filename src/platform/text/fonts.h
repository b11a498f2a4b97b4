#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/render/box.h"

// The game's fonts, opened when first needed and usable from any thread. Lengths are in ems, y up.
namespace platform {

enum class FontFace : std::uint8_t { Main, Japanese, Symbols, Mono };

struct GlyphId {
  FontFace Face = FontFace::Main;
  std::uint16_t Index = 0;
};

struct ShapedGlyph {
  GlyphId Id;
  // The first character that it stands for.
  int Character = 0;
  float Advance = 0;
  glm::vec2 Offset{0};
};

// Chooses and spaces the glyphs for some characters. Those that `face` lacks come from the first face that has them.
std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, FontFace face);

// The area that a glyph inks, around its origin on the baseline.
Box GlyphBounds(GlyphId glyph);

struct Edge {
  glm::vec2 From;
  glm::vec2 To;
};

// A glyph's closed contours as short straight edges.
std::vector<Edge> GlyphOutline(GlyphId glyph);

}  // namespace platform
