#pragma once

#include <span>

#include "core/prelude.h"
#include "platform/render/box.h"

namespace game {

// The box on the screen of a rectangle laid out in an object's own space, however the object is turned.
Box ScreenBox(const Camera& camera, const Object& space, const Box& rect);

// The least move that puts a box inside the area and at least `gap` off each obstacle. Where no move does both, it is
// the least move into the area, and along a side where the box is larger than the area, the move that centres it.
Vec2 LeastMove(const Box& box, const Box& area, std::span<const Box> obstacles = {}, float gap = 0);

}  // namespace game
