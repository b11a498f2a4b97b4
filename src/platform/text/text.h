#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "platform/render/graphic.h"
#include "platform/text/text_layout.h"

namespace platform {

class TextAnimation;

// Draws a text in its object's rectangle, on a canvas or anywhere in the world. It wraps at the rectangle's width and
// shrinks, down to MinFontSize, until it fits; a rectangle of no size sets no limit. The tags <color=...>, <size=...>,
// <b> and <sprite name=...> are understood. Setting the text that it already has costs nothing.
class Text : public Graphic {
 public:
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };

  explicit Text(float fontSize = 24) : FontSize(fontSize) {}

  const std::string& Value() const;
  void Set(std::string_view text);
  // Shows the term's translation, and follows the language until Set is called.
  void SetTerm(std::string_view term);

  float FontSize;
  float MinFontSize = 12;
  Horizontal Align = Horizontal::Center;
  Vertical VerticalAlign = Vertical::Middle;
  bool Wrap = true;
  bool Monospace = false;
  float LineSpacing = 1;
  // In units; it shrinks with the text.
  float OutlineWidth = 0;
  platform::Color OutlineColor = kBlack;
  // For a typewriter: only this many characters are drawn, each in its final place.
  int VisibleCharacters = INT_MAX;
  // When above 0 the text does not shrink but is cut into pages, of which this one is shown.
  int Page = 0;

  // Tags do not count; an inline sprite is one character.
  int CharacterCount() const;
  int PageCount() const;
  // The size of the text as it is drawn.
  Vec2 Measure() const;
  // It does not fit its rectangle even at its smallest.
  bool Overflows() const;
  // The size that it is drawn at, after shrinking to fit.
  float DrawnFontSize() const;

  void Draw(Painter& painter) const override;

 private:
  friend class TextAnimation;

  // Lays the text out again only if something that matters has changed.
  const TextLayout& Layout() const;

  std::string term_;
  mutable std::string value_;
  mutable int languageRevision_ = -1;
  Ref<TextAnimation> animation_;

  mutable bool laidOut_ = false;
  mutable TextFormat format_;
  mutable Vec2 box_{0};
  mutable TextLayout layout_;
};

}  // namespace platform
