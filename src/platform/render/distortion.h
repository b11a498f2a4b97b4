#pragma once

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class Camera;

// The pinches and shockwaves on one camera in this frame. They bend the geometry instead of copying the picture, so
// that they cost no extra pixels.
class Distortion {
 public:
  // Nothing while the camera has none.
  static std::optional<Distortion> Of(const Camera& camera);

  // Adds the quad, bent, and in smaller pieces if it is large.
  void Add(DrawList& list, const DrawState& state, const Quad& quad) const;

 private:
  explicit Distortion(Vec2 viewSize);
  Vec2 ShiftAt(Vec2 pixel) const;
  // Counts the points that move, so that a quad that none of them reaches is added as it is.
  void CountMovedPoints();
  // Of the grid's points from the first corner to the second, both included.
  int MovedPointsBetween(glm::ivec2 first, glm::ivec2 last) const;

  // How far the points of a grid over the view move, in pixels, row by row.
  glm::ivec2 cells_;
  Vec2 cellSize_;
  std::vector<Vec2> shifts_;
  // For each point, how many of those up to it in both directions move; a row and a column of zeros lead.
  std::vector<int> movedUpTo_;
};

// How far the shaking has moved the picture now, in screen heights.
Vec2 ShakeOffset();

}  // namespace platform
