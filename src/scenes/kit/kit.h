#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

// The interface kit: the few things that every screen is made of. Each helper makes a last child of `parent` at an
// anchored position, which is measured from the parent's centre until the caller sets another anchor.
namespace game::kit {

inline constexpr Color kInk = Rgb(0x5a3414);
inline constexpr Color kSoftInk = Rgb(0x8f6a40);
inline constexpr Color kGood = Rgb(0x2f8a1c);
inline constexpr Color kBad = Rgb(0xc8321e);
inline constexpr Color kGold = Rgb(0xffd84a);
inline constexpr Color kLeaf = Rgb(0x86d23c);
inline constexpr Color kSky = Rgb(0x58b8f0);

// A sprite stretched over a rectangle, which takes the pointer: "panel", "paper", "inset", "plank", "bubble".
Image* Panel(Object* parent, std::string_view sprite, Vec2 at, Vec2 size);
// A sprite fitted undistorted into a box; at its own size without one. With "" for a sprite it starts empty.
Image* Picture(Object* parent, std::string_view sprite, Vec2 at, Vec2 box = {0, 0});

// Dark text for paper, and outlined white text for pictures and wood. With "" for a term the caller sets the text.
Text* Label(Object* parent, std::string_view term, Vec2 at, Vec2 box, float fontSize = 26);
Text* Caption(Object* parent, std::string_view term, Vec2 at, Vec2 box, float fontSize = 26);
// The red title ribbon. It returns the title.
Text* Ribbon(Object* parent, std::string_view term, Vec2 at, float width = 420);

// Green is the one action that a screen leads to.
enum class Tone { Green, Orange, Red, Blue, Grey };

// Buttons are found by name in tools and tests. What a caller adds to one belongs below its Face, where a text button
// also keeps its label: `button->Face->GetInChildren<Text>()`.
Button* BareButton(Object* parent, std::string name, Vec2 at, Vec2 size);
Button* TextButton(Object* parent, std::string name, std::string_view term, Vec2 at, Tone tone = Tone::Green,
                   Vec2 size = {220, 72});
Button* IconButton(Object* parent, std::string name, std::string_view icon, Vec2 at, float diameter = 84);
Button* CloseButton(Object* parent, Vec2 at);

// A box with its label to the right; `at` is the middle of the whole row.
Toggle* CheckBox(Object* parent, std::string name, std::string_view term, Vec2 at, float width = 300);
// It returns the fill, whose FillAmount starts at 0 and whose parent is the whole bar.
Image* Bar(Object* parent, Vec2 at, Vec2 size, Color color = kLeaf);
// It returns the number, whose parent is the whole badge.
Text* Badge(Object* parent, Vec2 at);

// A vertical scroll view with its bar at the right edge. Children of its Content line up in `columns`, each at its
// size.
ScrollView* ScrollList(Object* parent, std::string name, Vec2 at, Vec2 size, int columns = 1, Vec2 spacing = {8, 8});

struct CounterParts {
  Object* Root;
  Image* Icon;
  Text* Amount;
};
// A dark pill with an icon on its left end, as for coins.
CounterParts Counter(Object* parent, std::string name, std::string_view icon, Vec2 at, float width = 170);

// A canvas as large as the screen, on the layer "UIGlobal".
Object* ScreenCanvas(Object* parent, std::string name, int sortingOrder);
// A picture that covers the whole screen, whatever its shape.
Image* Backdrop(Object* parent, std::string_view sprite);

}  // namespace game::kit
