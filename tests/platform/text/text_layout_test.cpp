/*
 * Checks the way from marked-up text to placed glyphs: tags become per-character color, scale and
 * sprite, the layout breaks lines and pages, and the glyph cache hands out cells. Box widths are
 * measured with the layout itself rather than written as numbers, so the tests do not depend on
 * exact font metrics.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/rich_text.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr Vec2 kRoomy(5000);

float WidthOf(std::string_view text) { return LayOutText(text, {}, kRoomy).Extent.x; }

// Gives the character index that begins each line, top line first. Depth is the negated y, since y
// grows upward, and emplace keeps the first glyph met at a depth.
std::vector<int> LineStarts(const TextLayout& layout) {
  std::map<float, int> byDepth;
  for (const PlacedGlyph& glyph : layout.Glyphs) byDepth.emplace(-glyph.Origin.y, glyph.Character);
  std::vector<int> starts;
  starts.reserve(byDepth.size());
  for (const auto& [depth, first] : byDepth) starts.push_back(first);
  return starts;
}

TEST(RichText, TagsNestAndDoNotCountAsCharacters) {
  const auto text =
      ParseRichText("<color=#FF0000>a<size=200%><color=white>é</color></size>b</color><sprite name=coin>", 20);
  ASSERT_EQ(text.size(), 4U);
  EXPECT_EQ(text[1].Code, U'é');
  EXPECT_EQ(text[1].Color, kWhite);
  EXPECT_EQ(text[1].Scale, 2);
  EXPECT_EQ(text[2].Color, Rgb(0xFF0000));
  EXPECT_EQ(text[2].Scale, 1);
  EXPECT_EQ(text[3].Color, std::nullopt);
  EXPECT_EQ(text[3].Sprite, FindSprite("coin"));
}

TEST(RichText, WhatIsNoTagStaysText) {
  // Malformed tags count character by character, stray closing tags vanish, and a cut-off UTF-8
  // sequence counts as one character.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"1 < 2 > 0", 9}, {"<color=#12>", 11}, {"<size=0>", 8}, {"</color></size>a", 1}, {"a<", 2}, {"\xE3\x81", 1},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(ParseRichText(text, 20).size(), count) << text;
}

TEST(TextLayout, WrapsAtWordsAndLineEnds) {
  // Spaces and line ends count as characters too: three begins at 8, and four at 14 after the line
  // end at 13.
  EXPECT_THAT(LineStarts(LayOutText("one two three\nfour", {}, {WidthOf("one two"), 500})), ElementsAre(0, 8, 14));
  EXPECT_THAT(LineStarts(LayOutText("one two<br>x", {.Wrap = false}, {10, 500})), ElementsAre(0, 8));
}

TEST(TextLayout, JapaneseWrapsBetweenCharactersButNeverBeforeAFullStop) {
  // Four characters fit, but the full stop would then open the second line. The character before
  // it moves down as well, so that line starts at 3 instead of 4.
  const TextLayout layout = LayOutText("農場です。ようこそ", {}, {WidthOf("農場です"), 500});
  EXPECT_THAT(LineStarts(layout), ElementsAre(0, 3, 7));
  EXPECT_EQ(layout.Glyphs[0].Id.Face, FontFace::Japanese);
}

TEST(TextLayout, EveryLanguageHasItsLetters) {
  // Glyph index 0 is a font's sign for a missing letter.
  for (const PlacedGlyph& glyph : LayOutText("ãçñßœłężřůЖёы¿«»…—×★あア畑！", {}, kRoomy).Glyphs) {
    EXPECT_NE(glyph.Id.Index, 0) << glyph.Character;
  }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordButNotBelowItsLeast) {
  // At 70% of its natural width the word fits in one line by shrinking. With a least size of 20 it
  // cannot shrink enough, so it is split and reported as not fitting.
  const Vec2 box(WidthOf("Erntemaschine") * 0.7f, 500);
  const TextLayout shrunk = LayOutText("Erntemaschine", {.MinSize = 10}, box);
  EXPECT_TRUE(shrunk.Fits);
  EXPECT_EQ(shrunk.LineCount, 1);
  EXPECT_NEAR(shrunk.Extent.x, box.x, box.x * 0.05f);

  const TextLayout split = LayOutText("Erntemaschine", {.MinSize = 20}, box);
  EXPECT_FALSE(split.Fits);
  EXPECT_EQ(split.FontSize, 20);
  EXPECT_EQ(split.LineCount, 2);
}

TEST(TextLayout, PagesHoldWholeLinesAndEachStartsAtTheTop) {
  // Two lines fit in the height of 65. With line ends counted, c is character 4 and e is character
  // 8, so pages start at 0, 4 and 8.
  const TextLayout layout = LayOutText("a\nb\nc\nd\ne", {.Paged = true, .Alignment = {0, 1}}, {100, 65});
  EXPECT_THAT(layout.PageStarts, ElementsAre(0, 4, 8));
  EXPECT_EQ(layout.Glyphs[4].Page, 2);
  EXPECT_FLOAT_EQ(layout.Glyphs[4].Origin.y, layout.Glyphs[0].Origin.y);
}

TEST(GlyphCache, StartsAfreshOnceItIsFull) {
  // The loop asks for new glyphs until one gets no cell. That same glyph must be found after
  // recycling, and the changed generation shows that earlier cells no longer hold.
  GlyphCache cache;
  GlyphId glyph{FontFace::Japanese, 2000};
  while (cache.Find(glyph) != nullptr) ++glyph.Index;
  EXPECT_GT(cache.Cells().size(), 400U);
  const auto generation = cache.Generation();
  cache.RecycleIfFull();
  EXPECT_NE(cache.Find(glyph), nullptr);
  EXPECT_NE(cache.Generation(), generation);
}

}  // namespace
}  // namespace platform
