/*
 * Works in screen pixels to find where a box may go and how a camera's pending move will change
 * the picture. Two public functions share the helpers: one tries a short list of candidate moves
 * and keeps the shortest that clears the obstacles, and the other falls back on plain fitting when
 * that finds nothing. The view class holds a pointer to its camera and a shift measured once, so
 * it must be used while the camera lives and before it moves.
 */
#include "farm/screen_fit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace game {
namespace {

// Moves that come out a hair short of a limit still count as reaching it.
constexpr float kTolerance = 0.01f;

// The least move that puts [min, max] inside [areaMin, areaMax], or its middle on the area's middle where it is larger.
float Into(float min, float max, float areaMin, float areaMax) {
  if (max - min > areaMax - areaMin) return (areaMin + areaMax - min - max) / 2;
  // The box fits here, so at most one term is not zero: 90 to 120 in 0 to 100 gives 0 - 20 = -20.
  return std::max(areaMin - min, 0.0f) + std::min(areaMax - max, 0.0f);
}

Vec2 FitMove(const Box& box, const Box& area) {
  return {Into(box.Min.x, box.Max.x, area.Min.x, area.Max.x), Into(box.Min.y, box.Max.y, area.Min.y, area.Max.y)};
}

Box Moved(const Box& box, Vec2 move) { return {box.Min + move, box.Max + move}; }

bool Overlaps(const Box& box, const Box& obstacle, float gap) {
  const Vec2 reach(gap - kTolerance);
  return !box.Intersection({obstacle.Min - reach, obstacle.Max + reach}).Empty();
}

}  // namespace

// The shift is how far the camera's own position travels on the screen, so a point seen now at p
// is later seen at p minus the shift.
SettledView::SettledView(const Camera& camera, Vec3 move)
    : camera_(&camera),
      shift_(camera.WorldToScreen(camera.Owner()->Position() + move) -
             camera.WorldToScreen(camera.Owner()->Position())) {}

bool SettledView::Shows(Vec3 world) const {
  // Clamping changes a point that is off the screen, so equality means in view, edges included.
  const Vec2 seen = (*this)(Vec2(camera_->WorldToScreen(world)));
  return glm::clamp(seen, Vec2(0), camera_->PixelSize()) == seen;
}

Vec3 SettledView::WorldMove(Vec2 move) const {
  // Subtracting two points converted alike cancels the camera's position and leaves only the move.
  const Vec2 middle = camera_->PixelSize() / 2.0f;
  return camera_->ScreenToWorld(middle + move) - camera_->ScreenToWorld(middle);
}

Box ScreenBox(const Camera& camera, const Object& space, const Box& rect) {
  std::optional<Box> box;
  // A turned rectangle can have its extremes at any corner, so two opposite ones would not do. The
  // first corner seeds the box.
  for (const Vec2 corner : {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)}) {
    const Vec2 seen(camera.WorldToScreen(space.ToWorld(Vec3(corner, 0))));
    box = box ? Box{glm::min(box->Min, seen), glm::max(box->Max, seen)} : Box{seen, seen};
  }
  return *box;
}

Vec2 LeastMove(const Box& box, const Box& area, std::span<const Box> obstacles, float gap) {
  return ClearMove(box, area, obstacles, gap).value_or(FitMove(box, area));
}

std::optional<Vec2> ClearMove(const Box& box, const Box& area, std::span<const Box> obstacles, float gap) {
  const Vec2 fit = FitMove(box, area);
  // Along each side, the move into the area and those that take the box just past either side of each obstacle.
  std::vector<float> across{fit.x};
  std::vector<float> down{fit.y};
  for (const Box& obstacle : obstacles) {
    // With a gap of 2, a box from 0 to 10 and an obstacle from 5 to 20 give -7, which ends the box
    // at 3, and 22, which starts it there.
    across.insert(across.end(), {obstacle.Min.x - gap - box.Max.x, obstacle.Max.x + gap - box.Min.x});
    down.insert(down.end(), {obstacle.Min.y - gap - box.Max.y, obstacle.Max.y + gap - box.Min.y});
  }
  const auto fits = [&](float move, float fitted, int side) {
    // A box larger than the area may only be centred along this side. The exact comparison works
    // because the fitted move is itself in the list.
    if (box.Size()[side] > area.Size()[side]) return move == fitted;
    return box.Min[side] + move >= area.Min[side] - kTolerance && box.Max[side] + move <= area.Max[side] + kTolerance;
  };
  std::optional<Vec2> best;
  for (const float x : across) {
    if (!fits(x, fit.x, 0)) continue;
    for (const float y : down) {
      const Vec2 move(x, y);
      // The cheap tests come before the scan of the obstacles. On a tie the earlier move stays.
      if (!fits(y, fit.y, 1) || (best && glm::length(move) >= glm::length(*best))) continue;
      const Box moved = Moved(box, move);
      if (std::ranges::none_of(obstacles, [&](const Box& obstacle) { return Overlaps(moved, obstacle, gap); })) {
        best = move;
      }
    }
  }
  return best;
}

}  // namespace game
