#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/box.h"
#include "platform/text/fonts.h"

namespace platform {

struct Sprite;

// How a text is set into a box.
struct TextFormat {
  float Size = 24;
  // A text that does not fit shrinks, but not below this. Zero keeps it at its size.
  float MinSize = 0;
  bool Wrap = true;
  // Lines that do not fit the box's height go on to further pages.
  bool Paged = false;
  // From (0, 0) for the bottom left to (1, 1) for the top right.
  glm::vec2 Alignment{0.5f};
  float LineSpacing = 1;
  FontFace Face = FontFace::Main;

  bool operator==(const TextFormat&) const = default;
};

// A glyph or an inline sprite. Positions are in units from the bottom left of the box.
struct PlacedGlyph {
  GlyphId Id;
  const platform::Sprite* Sprite = nullptr;
  // On the baseline.
  glm::vec2 Origin{0};
  float Advance = 0;
  float Size = 0;
  std::optional<glm::vec4> Color;
  // Counts characters without their tags.
  int Character = 0;
  int Page = 0;

  // Where an inline sprite is drawn.
  Box SpriteArea() const;
};

struct TextLayout {
  // Blanks and line ends are left out.
  std::vector<PlacedGlyph> Glyphs;
  // The first character of each page; there is always one.
  std::vector<int> PageStarts{0};
  int CharacterCount = 0;
  int LineCount = 0;
  // The font size after shrinking.
  float FontSize = 0;
  // The widest line and the tallest page.
  glm::vec2 Extent{0};
  // It stays within the box without splitting a word.
  bool Fits = true;
};

// Shapes rich text, breaks it into lines and pages and aligns it in a box of the given size. Needs no window.
TextLayout LayOutText(std::string_view text, const TextFormat& format, glm::vec2 box);

}  // namespace platform
