/*
 * Keeps a text, or the translation of a term, and places its glyphs only when a caller needs them.
 * Readers go through Value, which refreshes the translation, and then Layout, which reuses its
 * cached result while value, format and box stay the same. Set and SetTerm just mark what has
 * become stale. Draw shifts, scales and tints copies of the cached glyphs, with poses from the
 * animation if there is one.
 */
#include "platform/text/text.h"

#include "platform/host/application.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"
#include "platform/text/localization.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_animation.h"

namespace platform {
namespace {

// What stands for a side of the rectangle that has no size, and so sets no limit.
constexpr float kUnlimited = 16384;

}  // namespace

const std::string& Text::Value() const {
  if (!term_.empty() && languageRevision_ != Languages().Revision()) {
    languageRevision_ = Languages().Revision();
    value_ = Translate(term_);
    laidOut_ = false;
  }
  return value_;
}

void Text::Set(std::string_view text) {
  term_.clear();
  if (text == value_) return;
  value_ = text;
  laidOut_ = false;
}

void Text::SetTerm(std::string_view term) {
  // This clears term_, so the comparison below matches and returns.
  if (term.empty()) Set("");
  if (term == term_) return;
  term_ = term;
  // The new term has no translation yet, so the next Value call must make one.
  languageRevision_ = -1;
}

const TextLayout& Text::Layout() const {
  // Value comes first, since a change of language clears laidOut_.
  const std::string& value = Value();
  const TextFormat format{.Size = FontSize,
                          .MinSize = Page > 0 ? 0 : MinFontSize,
                          .Wrap = Wrap,
                          .Paged = Page > 0,
                          .Alignment = {static_cast<float>(Align) / 2, 1 - static_cast<float>(VerticalAlign) / 2},
                          .LineSpacing = LineSpacing,
                          .Face = Monospace ? FontFace::Mono : FontFace::Main};
  const Vec2 size = Owner()->Size();
  const Vec2 box(size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited);
  if (!laidOut_ || format != format_ || box != box_) {
    layout_ = LayOutText(value, format, box);
    format_ = format;
    box_ = box;
    laidOut_ = true;
  }
  return layout_;
}

int Text::CharacterCount() const {
  const std::string& value = Value();
  // Counting needs only the parsed characters, so a stale layout is not rebuilt for it.
  return laidOut_ ? layout_.CharacterCount : static_cast<int>(ParseRichText(value, FontSize).size());
}

int Text::PageCount() const { return static_cast<int>(Layout().PageStarts.size()); }

Vec2 Text::Measure() const { return Layout().Extent; }

bool Text::Overflows() const { return !Layout().Fits; }

float Text::DrawnFontSize() const { return Layout().FontSize; }

void Text::Draw(Painter& painter) const {
  if (Value().empty()) return;
  const TextLayout& layout = Layout();
  // Layout must run before this, as it refreshes format_ and box_. A side without size is 16384
  // long here, so a centred text has its box start 8192 before the aligned point.
  const Vec2 corner = Owner()->Rect().At(format_.Alignment) - box_ * format_.Alignment;
  const Vec2 inkCorner = corner + (box_ - layout.Extent) * format_.Alignment;
  // The margin allows for outlines and for letters that an animation moves outside the measured
  // extent.
  if (!painter.Sees({inkCorner - 2 * FontSize, inkCorner + layout.Extent + 2 * FontSize})) return;

  // Page 0 shows the first page, and a number past the end shows the last.
  const int page = std::clamp(Page, 1, static_cast<int>(layout.PageStarts.size())) - 1;
  const auto forEachShown = [&](const auto& draw) {
    // The glyph is a copy, so a pose leaves the cached layout untouched.
    for (PlacedGlyph glyph : layout.Glyphs) {
      if (glyph.Page != page || glyph.Character >= VisibleCharacters) continue;
      const auto pose = animation_ ? animation_->PoseOf(glyph.Character, layout.CharacterCount) : TextAnimation::Pose{};
      // A letter grows from its middle.
      const Vec2 middle(glyph.Advance / 2, glyph.Size * 0.35f);
      // At scale 0.5, a letter of size 20 and advance 10 starts (2.5, 3.5) further in.
      glyph.Origin += corner + middle * (1 - pose.Scale) + Vec2(0, pose.Lift * glyph.Size);
      glyph.Size *= pose.Scale;
      draw(glyph, Color.a * pose.Alpha);
    }
  };
  // All outlines go first, or each would cover the letter before it.
  if (OutlineWidth > 0) {
    forEachShown([&](const PlacedGlyph& glyph, float alpha) {
      if (glyph.Sprite != nullptr) return;
      // The outline lies under the whole letter, so it fades sooner, or a fading text would darken.
      const platform::Color color = WithAlpha(OutlineColor, OutlineColor.a * alpha * alpha);
      painter.DrawGlyph(glyph.Id, glyph.Origin, glyph.Size, color, OutlineWidth / FontSize);
    });
  }
  forEachShown([&](const PlacedGlyph& glyph, float alpha) {
    if (glyph.Sprite != nullptr) {
      painter.DrawSprite(*glyph.Sprite, glyph.SpriteArea(), {.Tint = WithAlpha(kWhite, alpha)});
    } else {
      // A tag's colour replaces the text's, but alpha already holds Color.a, so the fallback is
      // made opaque to avoid applying it twice.
      const platform::Color color = glyph.Color.value_or(WithAlpha(Color, 1));
      painter.DrawGlyph(glyph.Id, glyph.Origin, glyph.Size, WithAlpha(color, color.a * alpha));
    }
  });
}

}  // namespace platform
