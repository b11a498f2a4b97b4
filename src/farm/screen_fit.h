#pragma once

#include <optional>
#include <span>

#include "core/prelude.h"
#include "platform/render/box.h"

namespace game {

// The box on the screen of a rectangle laid out in an object's own space, however the object is turned.
Box ScreenBox(const Camera& camera, const Object& space, const Box& rect);

// The screen as a camera will show it once it has moved by so much in the world: it maps the points seen now to where
// they will be seen then.
class SettledView {
 public:
  SettledView(const Camera& camera, Vec3 move);

  Vec2 operator()(Vec2 seen) const { return seen - shift_; }
  Box operator()(const Box& seen) const { return {seen.Min - shift_, seen.Max - shift_}; }
  // The point will be in view.
  bool Shows(Vec3 world) const;
  // What moves a thing in the world by that much on the screen.
  Vec3 WorldMove(Vec2 move) const;

 private:
  const Camera* camera_;
  Vec2 shift_;
};

// The least move that puts a box inside the area and at least `gap` off each obstacle, if there is one.
std::optional<Vec2> ClearMove(const Box& box, const Box& area, std::span<const Box> obstacles, float gap);

// The same, but where no move does both, it is the least move into the area, and along a side where the box is larger
// than the area, the move that centres it.
Vec2 LeastMove(const Box& box, const Box& area, std::span<const Box> obstacles = {}, float gap = 0);

}  // namespace game
