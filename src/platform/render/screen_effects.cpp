/*
 * Keeps one shake and a short list of waves, all timed by RealTime, and works out from them how
 * the picture moves. ShakeOffset gives the shift of a whole view. Distortion::Of adds up one
 * camera's waves in a grid of pixel shifts, and Distortion::Add bends quads through that grid on
 * their way into the draw list. CountMovedPoints has to follow the last change to the grid,
 * because Add relies on its table to pass untouched quads on whole.
 */
#include "platform/render/screen_effects.h"

#include <algorithm>
#include <numbers>

#include "platform/base/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/distortion.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kGridRows = 24;

struct Span {
  double Start = 0;
  float Seconds = 0;

  float Age() const { return static_cast<float>(RealTime() - Start); }
  // A span without length counts as finished, which avoids a division by zero and leaves the
  // default Shake without effect.
  float Progress() const { return Seconds > 0 ? std::min(Age() / Seconds, 1.0f) : 1; }
};

struct Shake {
  Span Time;
  float Strength = 0;
};

// How far a point moves outwards at some distance from the centre, and how far from it anything moves at all, in
// screen heights.
struct Profile {
  float (*Push)(float distance, float size, float progress);
  float (*Reach)(float size, float progress);
};

struct Wave {
  Ref<const Camera> Viewer;
  Vec2 Centre;
  float Size;
  Span Time;
  Profile Shape;
};

Shake& shake = PerRun<Shake>();
std::vector<Wave>& waves = PerRun<std::vector<Wave>>();

// Falls from 1 in the middle to 0 at -1 and 1, through 0.5625 at a half. It arrives there with no
// slope, so an effect shows no crease at its edge.
float Bump(float x) { return std::abs(x) < 1 ? (1 - x * x) * (1 - x * x) : 0; }

float PinchReach(float size, float /*progress*/) { return 0.1f + size; }

// Negative values pull inwards. The sine starts at 0, is strongest at half time and returns to 0,
// so the picture neither jumps at the start nor at the end.
float PinchPush(float distance, float size, float progress) {
  return -0.22f * distance * Bump(distance / PinchReach(size, progress)) * std::sin(progress * kPi);
}

// The shockwave is a ring this wide on either side of its radius.
constexpr float kRingWidth = 0.13f;

// The ring starts fast and slows down: at half time it has covered three quarters of its size.
float ShockwaveRadius(float size, float progress) {
  const float left = 1 - progress;
  return size * (1 - left * left);
}

float ShockwaveReach(float size, float progress) { return ShockwaveRadius(size, progress) + kRingWidth; }

float ShockwavePush(float distance, float size, float progress) {
  const float radius = ShockwaveRadius(size, progress);
  // The first limit shrinks the push towards the centre, so that points there are not thrown
  // across each other while the ring is still small.
  return std::min(0.3f * distance, 0.008f + 0.014f * size) * (1 - progress) * Bump((distance - radius) / kRingWidth);
}

void DropFinishedWaves() {
  std::erase_if(waves, [](const Wave& wave) { return !wave.Viewer || wave.Time.Progress() >= 1; });
}

// Where in the grid a pixel's shift is taken from, in cells.
Vec2 PlaceIn(Vec2 pixel, Vec2 cellSize, glm::ivec2 cells) {
  // Staying just below the cell count makes truncation give at most the last cell, whose far
  // corners still exist in the grid. Pixels outside the view take the shift of its edge.
  return glm::clamp(pixel / cellSize, Vec2(0), Vec2(cells) - 1e-3f);
}

void StartWave(const Wave& wave) {
  // A long chain of explosions would only blur into noise.
  constexpr std::size_t kMostWaves = 6;
  DropFinishedWaves();
  // New waves go to the end, so the first is the one that started earliest.
  if (waves.size() == kMostWaves) waves.erase(waves.begin());
  waves.push_back(wave);
}

}  // namespace

void ShakeCameras(float strength, float seconds) { shake = {{RealTime(), seconds}, strength}; }

Vec2 ShakeOffset() {
  const float age = shake.Time.Age();
  // The two axes swing at different rates, so the view does not just move along a line. Dividing
  // canvas units by the canvas height gives fractions of the screen's height, which WorldToPixels
  // multiplies by the view's height.
  return Vec2(std::sin(age * 71), std::sin(age * 53 + 1)) * shake.Strength * (1 - shake.Time.Progress()) /
         kCanvasHeight;
}

void StartPinch(const Camera* camera, Vec2 centre, float seconds, float size) {
  StartWave({camera, centre, size, {RealTime(), seconds}, {PinchPush, PinchReach}});
}

void StartShockwave(const Camera* camera, Vec2 centre, float seconds, float size) {
  StartWave({camera, centre, size, {RealTime(), seconds}, {ShockwavePush, ShockwaveReach}});
}

Distortion::Distortion(Vec2 viewSize)
    : cells_(std::max(1, RoundToInt(kGridRows * viewSize.x / viewSize.y)), kGridRows),
      cellSize_(viewSize / Vec2(cells_)),
      shifts_(static_cast<std::size_t>(cells_.x + 1) * (cells_.y + 1), Vec2(0)) {}

std::optional<Distortion> Distortion::Of(const Camera& camera) {
  DropFinishedWaves();
  std::optional<Distortion> field;
  const Vec2 view = camera.PixelSize();
  for (const Wave& wave : waves) {
    if (wave.Viewer.Get() != &camera) continue;
    if (!field) field = Distortion(view);
    const float progress = wave.Time.Progress();
    // Only the points within the wave's reach move, and the rim of the view stays put, so that nothing is uncovered
    // there.
    const Vec2 centre = wave.Centre * view;
    const Vec2 reach(wave.Shape.Reach(wave.Size, progress) * view.y);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil((centre - reach) / field->cellSize_)), 1);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((centre + reach) / field->cellSize_)), field->cells_ - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 outwards = Vec2(x, y) * field->cellSize_ - centre;
        // The lower bound avoids dividing by zero for a point right at the centre. Since outwards
        // is in pixels and distance in screen heights, their quotient also turns the push into
        // pixels.
        const float distance = std::max(glm::length(outwards) / view.y, 1e-4f);
        field->shifts_[y * (field->cells_.x + 1) + x] +=
            outwards * wave.Shape.Push(distance, wave.Size, progress) / distance;
      }
    }
  }
  if (field) field->CountMovedPoints();
  return field;
}

void Distortion::CountMovedPoints() {
  // Each entry counts the moved points from the grid's origin up to and including its own point.
  // The extra row and column of zeros spare the sums a special case at the edges.
  const int width = cells_.x + 2;
  movedUpTo_.assign(static_cast<std::size_t>(width) * (cells_.y + 2), 0);
  for (int y = 0; y <= cells_.y; ++y) {
    for (int x = 0; x <= cells_.x; ++x) {
      const int at = (y + 1) * width + x + 1;
      const bool moves = shifts_[y * (cells_.x + 1) + x] != Vec2(0);
      movedUpTo_[at] = int{moves} + movedUpTo_[at - 1] + movedUpTo_[at - width] - movedUpTo_[at - width - 1];
    }
  }
}

// Both ends are included. From (2, 1) to (4, 3) it takes the count up to (4, 3), subtracts the
// columns before 2 and the rows before 1, and adds back the part subtracted twice.
int Distortion::MovedPointsBetween(glm::ivec2 first, glm::ivec2 last) const {
  const int width = cells_.x + 2;
  const auto upTo = [&](int x, int y) { return movedUpTo_[y * width + x]; };
  return upTo(last.x + 1, last.y + 1) - upTo(first.x, last.y + 1) - upTo(last.x + 1, first.y) + upTo(first.x, first.y);
}

Vec2 Distortion::ShiftAt(Vec2 pixel) const {
  const Vec2 place = PlaceIn(pixel, cellSize_, cells_);
  const glm::ivec2 cell = place;
  const Vec2 within = place - Vec2(cell);
  const Vec2* below = &shifts_[cell.y * (cells_.x + 1) + cell.x];
  const Vec2* above = below + cells_.x + 1;
  return glm::mix(glm::mix(below[0], below[1], within.x), glm::mix(above[0], above[1], within.x), within.y);
}

void Distortion::Add(DrawList& list, const DrawState& state, const Quad& quad) const {
  Vec2 least = quad[0].Position;
  Vec2 most = least;
  for (const Vertex& corner : quad) {
    least = glm::min(least, corner.Position);
    most = glm::max(most, corner.Position);
  }
  // Each pixel's shift comes from the corners of its cell.
  const glm::ivec2 firstCell = PlaceIn(least, cellSize_, cells_);
  const glm::ivec2 lastCell = PlaceIn(most, cellSize_, cells_);
  if (MovedPointsBetween(firstCell, lastCell + 1) == 0) {
    list.Add(state, quad);
    return;
  }
  // A piece spans at most about three cell heights: with cells 30 pixels high, an edge of 300
  // pixels is cut into 4.
  const auto pieces = [&](int corner) {
    return 1 + static_cast<int>(glm::distance(quad[0].Position, quad[corner].Position) / (3 * cellSize_.y));
  };
  const glm::ivec2 count(pieces(1), pieces(3));
  const auto bent = [this](Vertex vertex) {
    vertex.Position += ShiftAt(vertex.Position);
    return vertex;
  };
  if (count == glm::ivec2(1)) {
    list.Add(state, {bent(quad[0]), bent(quad[1]), bent(quad[2]), bent(quad[3])});
    return;
  }
  // Neighbouring pieces share their corners, which are worked out a row at a time.
  std::vector<Vertex> lower(count.x + 1), upper(count.x + 1);
  const auto rowOfCorners = [&](int y, std::vector<Vertex>& corners) {
    for (int x = 0; x <= count.x; ++x) {
      // Corners are interpolated on the flat quad and bent afterwards, so each takes the grid's
      // shift at its own place.
      const Vec2 share = Vec2(x, y) / Vec2(count);
      corners[x] = bent(Vertex::Between(Vertex::Between(quad[0], quad[1], share.x),
                                        Vertex::Between(quad[3], quad[2], share.x), share.y));
    }
  };
  rowOfCorners(0, lower);
  for (int y = 0; y < count.y; ++y) {
    rowOfCorners(y + 1, upper);
    for (int x = 0; x < count.x; ++x) list.Add(state, {lower[x], lower[x + 1], upper[x + 1], upper[x]});
    // The upper row becomes the next lower one, and the old lower row is overwritten in the next
    // round.
    std::swap(lower, upper);
  }
}

}  // namespace platform
