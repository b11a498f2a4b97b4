#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

// Little pictures that explain the game, composed of its own sprites.
namespace game::scenes::illustration {

inline constexpr Vec2 kSize{250, 190};

struct Piece {
  std::string Sprite;
  // Where its pivot lies, from the middle of the picture.
  Vec2 At;
  float Scale;
  // It travels this far, again and again.
  Vec2 Travel{0};
};

// Back to front.
using Drawing = std::vector<Piece>;
Drawing operator+(Drawing back, const Drawing& front);

Drawing Sprite(std::string name, Vec2 at, float scale);
// A tomato plot at a stage from 1 to 3; at 0 it is dry.
Drawing Plot(int stage, Vec2 at, float scale = 0.5f);
// `body` and `head` are the endings of those sprites' names.
Drawing Chicken(const std::string& body, const std::string& head, Vec2 at, float scale = 1);
Drawing Mill(Vec2 at, float scale);
// Rows of cells: t, c and e are tomato, corn and eggplant, and a capital is lit; a dot is an empty cell.
Drawing Cells(std::initializer_list<std::string_view> rows, Vec2 at = {0, 0});
// The sprites side by side, each fitted to that size.
Drawing Row(std::initializer_list<std::string_view> sprites, float y, float size);
// A hand that taps there, and one that drags a sprite, or nothing, from one place to another.
Drawing Click(Vec2 at);
Drawing Drag(const std::string& sprite, float scale, Vec2 from, Vec2 to);

// A card of meadow with the drawing on it.
Object* Build(Object* parent, Vec2 at, const Drawing& drawing);

}  // namespace game::scenes::illustration
