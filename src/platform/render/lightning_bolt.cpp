/*
 * Turns the positions of a path's objects into pixels and lays two random zigzags through them, a
 * weaker one and a full one. Each is drawn as a coloured glow with two narrower white ones on top.
 * Nothing is stored between frames: the shape follows from the game time and the graphic's id
 * alone.
 */
#include "platform/render/lightning_bolt.h"

#include "platform/base/random.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr double kShapesPerSecond = 20;

// The floor under the length makes a span of zero give a zero vector instead of a division by
// zero.
Vec2 Across(Vec2 direction) { return Vec2(-direction.y, direction.x) / std::max(glm::length(direction), 1e-3f); }

// A zigzag through the stops, in pixels.
std::vector<Vec2> Zigzag(const std::vector<Vec2>& stops, float width, Random& random) {
  std::vector<Vec2> points{stops.front()};
  for (std::size_t leg = 1; leg < stops.size(); ++leg) {
    const Vec2 span = stops[leg] - stops[leg - 1];
    // A leg of 300 pixels at a width of 30 gets 10 steps, so 9 jittered points between its stops.
    // The upper bound limits the quads of a long, thin bolt.
    const int steps = std::clamp(RoundToInt(glm::length(span) / width), 1, 64);
    for (int step = 1; step < steps; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(steps);
      points.push_back(stops[leg - 1] + span * share + Across(span) * random.Float(-0.55f, 0.55f) * width);
    }
    points.push_back(stops[leg]);
  }
  return points;
}

// A line that is brightest in its middle and fades out to both sides.
void DrawGlow(Painter& painter, const std::vector<Vec2>& points, float reach, Color color) {
  // The direction at a point runs from its neighbour before to its neighbour after, or from the
  // point itself at either end. Both quads that meet at a point use the same side, so the glow has
  // no gap at a bend.
  const auto side = [&](std::size_t index) {
    return Across(points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0]) * reach;
  };
  const Color clear = WithAlpha(color, 0);
  for (std::size_t to = 1; to < points.size(); ++to) {
    for (const float sign : {-1.0f, 1.0f}) {
      painter.FillQuad({{{points[to - 1], color},
                         {points[to], color},
                         {points[to] + side(to) * sign, clear},
                         {points[to - 1] + side(to - 1) * sign, clear}}});
    }
  }
}

}  // namespace

void LightningBolt::Draw(Painter& painter) const {
  std::vector<Vec2> stops;
  for (const Object* stop : Path) {
    if (stop != nullptr) stops.push_back(painter.ToPixels(stop->Position()));
  }
  const float width = Width * painter.PixelsPerWorldUnit();
  if (stops.size() < 2 || width <= 0) return;
  // The stops are in pixels already, so the graphic's own space is replaced by the identity.
  painter.SetSpace(glm::mat3x2(1));
  // Truncation holds the shape for a twentieth of a second: at 1.23 seconds, 24.6 becomes 24 and
  // the seed is 24000 plus the id. Both zigzags draw from this one generator, so they differ.
  Random random(static_cast<std::uint64_t>(GameTime() * kShapesPerSecond) * 1000 + Id());
  for (const float strength : {0.55f, 1.0f}) {
    const std::vector<Vec2> points = Zigzag(stops, width, random);
    DrawGlow(painter, points, width * strength * 0.6f, Color);
    for (const float core : {0.2f, 0.12f})
      DrawGlow(painter, points, width * strength * core, WithAlpha(kWhite, Color.a));
  }
}

}  // namespace platform
