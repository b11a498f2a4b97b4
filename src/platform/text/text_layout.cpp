/*
 * Turns tagged text into positioned glyphs, shrinking it or cutting it into pages to suit a box.
 * LayOutText has ShapeText measure everything once at size 1, then breaks lines again for each
 * font size it tries, comparing them with the box expressed in ems. Once the size is settled,
 * PlacePage converts ems to units, page by page. Character indexes tie glyphs, widths, breaks and
 * lines together, so they must keep counting the same parsed characters.
 */
#include "platform/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <span>
#include <string>

#include "platform/render/sprite.h"
#include "platform/text/rich_text.h"

namespace platform {
namespace {

// In ems. The baseline is placed so that capitals and digits sit in the middle of their line.
constexpr float kLineHeight = 1.22f;
constexpr float kAscent = 0.98f;
constexpr float kSpriteHeight = 1.2f;
constexpr float kSpriteGap = 0.05f;
constexpr float kShrinkStep = 0.96f;
// A box made to a text's measure must hold it despite rounding.
constexpr float kSlack = 0.01f;

// Keeps the sprite's proportions: one twice as wide as it is high takes 2.4 ems.
float SpriteWidth(const Sprite& sprite) { return kSpriteHeight * sprite.Size.x / sprite.Size.y; }
bool IsBlank(char32_t code) { return code <= ' ' || code == 0x3000 || code == 0x200B; }

// A text shaped at size 1, which can be broken into lines at any size.
struct Paragraphs {
  std::vector<RichCharacter> Characters;
  // PlacePage searches and walks these by Character, so they must be in ascending order of it.
  std::vector<ShapedGlyph> Glyphs;
  // For each character: its width, and whether a line may or must end after it.
  std::vector<float> Widths;
  std::string Breaks;
};

// Characters from First up to, but not including, End. Width is in ems, and Scale is that of the
// largest letter, which sets the line's height.
struct Line {
  int First = 0;
  int End = 0;
  float Width = 0;
  float Scale = 1;
  bool SplitsWord = false;
};

Paragraphs ShapeText(std::string_view source, const TextFormat& format) {
  Paragraphs text;
  text.Characters = ParseRichText(source, format.Size);
  std::u32string codes;
  // An inline sprite is shaped and wrapped like a digit, so that it stays with the number beside it.
  for (const RichCharacter& character : text.Characters) codes += character.Sprite != nullptr ? U'0' : character.Code;

  text.Glyphs = Shape(codes, format.Face);
  text.Widths.resize(codes.size());
  for (ShapedGlyph& glyph : text.Glyphs) {
    const RichCharacter& character = text.Characters[glyph.Character];
    if (character.Sprite != nullptr) glyph.Advance = SpriteWidth(*character.Sprite) + 2 * kSpriteGap;
    // Control characters such as line ends take no room. The tag's scale goes into the advance
    // here, so later code multiplies advances by the font size alone. A sprite's Code must not be
    // a blank, or it would get no width or not be drawn.
    glyph.Advance *= character.Code < ' ' ? 0 : character.Scale;
    // Several glyphs may belong to one character, so their advances add up.
    text.Widths[glyph.Character] += glyph.Advance;
  }

  static std::once_flag tablesBuilt;
  // The library's tables must be ready before the first search for breaks, and must be built once
  // even if threads lay out texts together.
  std::call_once(tablesBuilt, init_linebreak);
  text.Breaks.resize(codes.size());
  if (!codes.empty()) {
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), nullptr, text.Breaks.data());
  }
  return text;
}

// The longest line that starts at `first`. Blanks at its end may hang over and are not measured.
Line NextLine(const Paragraphs& text, int first, float width) {
  // Assumes a split word until a break or the end of the text proves otherwise. Starting with the
  // first character's scale gives a line of nothing but blanks a height too.
  Line line{first, first, 0, text.Characters[first].Scale, true};
  std::optional<Line> atLastBreak;
  for (float pen = 0; line.End < std::ssize(text.Characters);) {
    const int index = line.End;
    pen += text.Widths[index];
    if (!IsBlank(text.Characters[index].Code)) {
      // With a width of 10 and characters 3 wide, "ab cd" overflows at "c" and goes back to the
      // break after the blank, giving a line of width 6. The first character is accepted however
      // wide it is, so each line moves forward.
      if (pen > width && index > first) return atLastBreak.value_or(line);
      line.Width = pen;
      line.Scale = std::max(line.Scale, text.Characters[index].Scale);
    }
    ++line.End;
    // End is already past this character, so a line end belongs to the line that it closes.
    if (text.Breaks[index] == LINEBREAK_MUSTBREAK) break;
    if (text.Breaks[index] == LINEBREAK_ALLOWBREAK) {
      atLastBreak = line;
      atLastBreak->SplitsWord = false;
    }
  }
  line.SplitsWord = false;
  return line;
}

std::vector<Line> BreakLines(const Paragraphs& text, const TextFormat& format, float width) {
  std::vector<Line> lines;
  for (int first = 0; first < std::ssize(text.Characters); first = lines.back().End) {
    // Without wrapping the width is infinite, so only mandatory breaks end a line.
    lines.push_back(NextLine(text, first, format.Wrap ? width : std::numeric_limits<float>::infinity()));
  }
  return lines;
}

// The height in ems. The last line has no spacing below it: two plain lines at spacing 1.5 take
// 1.22 * 1.5 + 1.22 = 3.05.
float HeightOf(std::span<const Line> lines, const TextFormat& format) {
  float height = 0;
  for (const Line& line : lines) height += kLineHeight * line.Scale * (&line == &lines.back() ? 1 : format.LineSpacing);
  return height;
}

bool Fits(std::span<const Line> lines, const TextFormat& format, glm::vec2 room) {
  if (std::ranges::any_of(lines, [&](const Line& line) { return line.SplitsWord || line.Width > room.x; }))
    return false;
  // A single line needs room for its letters only, not for the gap to a next line.
  return format.Paged || HeightOf(lines, format) / (lines.size() == 1 ? kLineHeight : 1) <= room.y;
}

void PlacePage(const Paragraphs& text, std::span<const Line> lines, const TextFormat& format, glm::vec2 box,
               TextLayout& layout) {
  const float size = layout.FontSize;
  const float height = HeightOf(lines, format) * size;
  const int page = static_cast<int>(layout.PageStarts.size()) - 1;
  // Measured upwards from the box's bottom: box.y when aligned to the top, height when aligned to
  // the bottom.
  float top = height + (box.y - height) * format.Alignment.y;
  auto glyph = std::ranges::lower_bound(text.Glyphs, lines.front().First, {}, &ShapedGlyph::Character);
  for (const Line& line : lines) {
    glm::vec2 pen((box.x - line.Width * size) * format.Alignment.x, top - kAscent * line.Scale * size);
    for (; glyph != text.Glyphs.end() && glyph->Character < line.End; ++glyph) {
      const RichCharacter& character = text.Characters[glyph->Character];
      const float glyphSize = size * character.Scale;
      if (!IsBlank(character.Code)) {
        // The advance already contains the character's scale, while the offset does not and so
        // needs glyphSize.
        layout.Glyphs.push_back({glyph->Id, character.Sprite, pen + glyph->Offset * glyphSize, glyph->Advance * size,
                                 glyphSize, character.Color, glyph->Character, page});
      }
      pen.x += glyph->Advance * size;
    }
    top -= kLineHeight * line.Scale * format.LineSpacing * size;
    layout.Extent = glm::max(layout.Extent, {line.Width * size, height});
  }
}

}  // namespace

Box PlacedGlyph::SpriteArea() const {
  // The line reaches from -0.24 to 0.98 ems around the baseline, and the sprite from -0.23 to
  // 0.97, which centres it.
  const glm::vec2 corner = Origin + glm::vec2(kSpriteGap, kAscent - (kLineHeight + kSpriteHeight) / 2) * Size;
  return {corner, corner + glm::vec2(SpriteWidth(*Sprite), kSpriteHeight) * Size};
}

TextLayout LayOutText(std::string_view source, const TextFormat& format, glm::vec2 box) {
  TextLayout layout;
  if (format.Size <= 0) return layout;
  const Paragraphs text = ShapeText(source, format);
  // The box in ems at the current font size, so FontSize must be set before this is called.
  const auto room = [&] { return (box + kSlack) / layout.FontSize; };

  layout.FontSize = format.Size;
  std::vector<Line> lines = BreakLines(text, format, room().x);
  while (format.MinSize > 0 && layout.FontSize > format.MinSize && !Fits(lines, format, room())) {
    // From 24 the sizes go 23.04, 22.12 and so on. The last step lands exactly on MinSize, which
    // ends the loop.
    layout.FontSize = std::max(format.MinSize, layout.FontSize * kShrinkStep);
    lines = BreakLines(text, format, room().x);
  }
  layout.Fits = Fits(lines, format, room());
  layout.CharacterCount = static_cast<int>(text.Characters.size());
  layout.LineCount = static_cast<int>(lines.size());

  for (std::span<const Line> rest = lines; !rest.empty();) {
    // A page takes at least one line, even one taller than the box, or the loop would not end. A
    // box 100 high at size 20 has room for 5 ems, which is four plain lines.
    std::size_t count = format.Paged ? 1 : rest.size();
    while (count < rest.size() && HeightOf(rest.first(count + 1), format) <= room().y) ++count;
    // PlacePage numbers its glyphs from the size of PageStarts, so the next page's start is added
    // only afterwards.
    PlacePage(text, rest.first(count), format, box, layout);
    rest = rest.subspan(count);
    if (!rest.empty()) layout.PageStarts.push_back(rest.front().First);
  }
  return layout;
}

}  // namespace platform
