// What each form of tween reads and writes. The timing is in tween.cpp.

#include <algorithm>
#include <utility>

#include "platform/base/random.h"
#include "platform/render/graphic.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_state.h"
#include "platform/ui/canvas.h"

namespace platform::tween {
namespace {

using detail::StartTween;
using detail::TweenApply;

// Nothing is read until the begin function runs, so the tween starts from whatever value the
// target has then. With a start of 2 and `to` of 5, half way is 3.5; as a relative tween it ends
// at 7 and half way is 4.5. Progress above 1 carries on past the end.
template <typename T, typename Get, typename Set>
Tween Between(const Tracked* target, Get get, Set set, T to, float seconds) {
  return StartTween(target, seconds, [get, set, to](bool relative) -> TweenApply {
    const T from = get();
    const T end = relative ? from + to : to;
    // The end is written exactly, since rules compare positions.
    return [set, from, end](float progress) { set(progress == 1 ? end : from + (end - from) * progress); };
  });
}

// One of an object's vectors.
template <typename V>
struct Property {
  // A getter and setter of the same value type, so that the helpers below can work on position,
  // rotation or scale alike.
  V (Object::*Get)() const;
  Object* (Object::*Set)(V);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec3> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Vec3> kScale{&Object::Scale, &Object::SetScale};

template <typename V>
Tween Whole(Object* object, Property<V> property, V to, float seconds) {
  const auto get = [=] { return (object->*property.Get)(); };
  return Between(
      object, get, [=](V value) { (object->*property.Set)(value); }, to, seconds);
}

// The vector is read again at each step and only one component is replaced. MoveX and MoveY can
// therefore run on the same object together without undoing each other.
template <typename V>
Tween OneAxis(Object* object, Property<V> property, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    V vector = (object->*property.Get)();
    vector[axis] = value;
    (object->*property.Set)(vector);
  };
  return Between(
      object, [=] { return (object->*property.Get)()[axis]; }, set, to, seconds);
}

// The point that lies a fraction of the way along a row of points.
Vec3 Along(const std::vector<Vec3>& points, float progress) {
  // Needs at least two points. Legs take equal shares of progress whatever their length: with five
  // points, 0.375 gives place 1.5, half way between points 1 and 2. Clamping holds an overshooting
  // ease at the last point.
  const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
  // At progress 1 the place is the last point itself, so the index is held one lower and the mix
  // factor becomes 1. Without this, index + 1 would run off the end.
  const std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
  return glm::mix(points[index], points[index + 1], place - static_cast<float>(index));
}

// The resting value is read when the tween begins, and the stops are worked out once from it. The
// relative flag makes no difference, since a shake ends where it started.
Tween Shake(Object* object, Property<Vec3> property, Vec3 strength, float seconds, int vibrato) {
  const auto begin = [=](bool) -> TweenApply {
    const Vec3 rest = (object->*property.Get)();
    // A vibrato of 10 over 0.5 seconds gives 5 swings. Very short shakes still get two, one to
    // each side.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> stops{rest};
    for (int swing = 0; swing < swings; ++swing) {
      // Each swing changes side and is weaker than the one before: four swings give 1, -0.75, 0.5
      // and -0.25.
      const float fade = (1 - static_cast<float>(swing) / static_cast<float>(swings)) * (swing % 2 == 0 ? 1.0f : -1.0f);
      // Drawn anew for each swing and axis, so the object does not just go back and forth along
      // one line.
      const Vec3 share{RandomFloat(0.5f, 1), RandomFloat(0.5f, 1), RandomFloat(0.5f, 1)};
      stops.push_back(rest + strength * share * fade);
    }
    // Ends exactly at rest, so that repeated shakes do not make the object drift.
    stops.push_back(rest);
    return [=](float progress) { (object->*property.Set)(Along(stops, progress)); };
  };
  // Linear, so that every leg takes the same time; the dying away is already in the stops.
  return StartTween(object, seconds, begin).SetEase(Ease::Linear);
}

// A Catmull-Rom curve that is walked by distance.
class Curve {
 public:
  // Measures the curve by adding up short chords. Three points make 20 steps and 21 lengths,
  // counting the 0 at the start. A single point makes no steps and a total length of 0, which At
  // handles.
  explicit Curve(std::vector<Vec3> points) : points_(std::move(points)), lengths_{0} {
    const int steps = kStepsPerSpan * (static_cast<int>(points_.size()) - 1);
    for (int step = 1; step <= steps; ++step) {
      const auto at = static_cast<float>(step);
      lengths_.push_back(lengths_.back() + glm::distance(AtStep(at - 1), AtStep(at)));
    }
  }

  // Progress outside 0 to 1 stays at the ends. The test for zero length also covers a curve of one
  // point, for which AtStep has no span to use.
  Vec3 At(float progress) const {
    if (progress >= 1 || lengths_.back() == 0) return points_.back();
    const float length = std::max(progress, 0.0f) * lengths_.back();
    // The first length is 0, so there is always an entry before `next`, and leaving the last one
    // out of the search keeps `next` itself readable. With lengths 0, 2 and 6 and a distance of 3,
    // `next` is the 6, `within` is 0.25 and the step is 1.25.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end() - 1, length);
    const float within = (length - next[-1]) / std::max(*next - next[-1], 1e-6f);
    return AtStep(static_cast<float>(next - lengths_.begin() - 1) + within);
  }

 private:
  static constexpr int kStepsPerSpan = 10;

  // Step 25 is half way along span 2. The last step belongs to the last span with t at 1, hence
  // the limit on `span`. The end points stand in for the neighbours that the first and last spans
  // lack.
  Vec3 AtStep(float step) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const int span = std::min(static_cast<int>(step) / kStepsPerSpan, last - 1);
    const float t = step / kStepsPerSpan - static_cast<float>(span);
    const Vec3 a = points_[std::max(span - 1, 0)], b = points_[span];
    const Vec3 c = points_[span + 1], d = points_[std::min(span + 2, last)];
    // Gives b at t = 0 and c at t = 1, so the curve passes through every point.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  }

  std::vector<Vec3> points_;
  // The distance walked after each step. It never decreases, which the binary search in At relies
  // on.
  std::vector<float> lengths_;
};

}  // namespace

Tween Move(Object* object, Vec3 worldPosition, float seconds) {
  return Whole(object, kPosition, worldPosition, seconds);
}
Tween MoveX(Object* object, float worldX, float seconds) { return OneAxis(object, kPosition, 0, worldX, seconds); }
Tween MoveY(Object* object, float worldY, float seconds) { return OneAxis(object, kPosition, 1, worldY, seconds); }

Tween LocalMove(Object* object, Vec3 position, float seconds) {
  return Whole(object, kLocalPosition, position, seconds);
}
Tween LocalMoveX(Object* object, float x, float seconds) { return OneAxis(object, kLocalPosition, 0, x, seconds); }
Tween LocalMoveY(Object* object, float y, float seconds) { return OneAxis(object, kLocalPosition, 1, y, seconds); }

Tween AnchoredMove(Object* object, Vec2 position, float seconds) {
  return Whole(object, kAnchoredPosition, position, seconds);
}
Tween AnchoredMoveX(Object* object, float x, float seconds) {
  return OneAxis(object, kAnchoredPosition, 0, x, seconds);
}
Tween AnchoredMoveY(Object* object, float y, float seconds) {
  return OneAxis(object, kAnchoredPosition, 1, y, seconds);
}

Tween Scale(Object* object, Vec3 scale, float seconds) { return Whole(object, kScale, scale, seconds); }
Tween Scale(Object* object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }
Tween Rotate(Object* object, Vec3 angles, float seconds) { return Whole(object, kRotation, angles, seconds); }

// Relative points are all offsets from the starting position, not from one another: from x = 1,
// offsets 1 and 2 lead to 2 and then 3.
Tween Path(Object* object, std::vector<Vec3> points, float seconds) {
  return StartTween(object, seconds, [object, points = std::move(points)](bool relative) -> TweenApply {
    std::vector<Vec3> all{object->Position()};
    for (const Vec3 point : points) {
      const Vec3 next = relative ? all.front() + point : point;
      // Repeated points are dropped, so no span joins a point to itself. If every point equals the
      // start, one remains and the object stays there.
      if (next != all.back()) all.push_back(next);
    }
    return [object, curve = Curve(std::move(all))](float progress) { object->SetPosition(curve.At(progress)); };
  });
}

// Shakes the local position, so the object still follows its parent meanwhile.
Tween ShakePosition(Object* object, Vec3 strength, float seconds, int vibrato) {
  return Shake(object, kLocalPosition, strength, seconds, vibrato);
}

Tween ShakeRotation(Object* object, Vec3 strength, float seconds, int vibrato) {
  return Shake(object, kRotation, strength, seconds, vibrato);
}

Tween ShakeScale(Object* object, Vec3 strength, float seconds, int vibrato) {
  return Shake(object, kScale, strength, seconds, vibrato);
}

// The check must come first, because the tween is given the address of a field inside the graphic.
// Without a graphic the result is an empty Tween.
Tween Fade(Graphic* graphic, float alpha, float seconds) {
  return graphic ? Value(graphic, &graphic->Color.a, alpha, seconds) : Tween();
}

Tween Fade(CanvasGroup* group, float alpha, float seconds) {
  return group ? Value(group, &group->Alpha, alpha, seconds) : Tween();
}

Tween Tint(Graphic* graphic, Color color, float seconds) {
  return Between(
      graphic, [graphic] { return graphic->Color; }, [graphic](Color value) { graphic->Color = value; }, color,
      seconds);
}

Tween Value(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
  return Between(target, std::move(get), std::move(set), to, seconds);
}

// The pointer is kept and used at each step, so the field must outlive the running tween.
Tween Value(const Tracked* target, float* field, float to, float seconds) {
  return Between(
      target, [field] { return *field; }, [field](float value) { *field = value; }, to, seconds);
}

}  // namespace platform::tween
