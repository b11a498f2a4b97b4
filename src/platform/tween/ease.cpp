/*
 * Evaluates easing curves from a single formula per family. Eased settles the ends and the linear
 * case, splits the enumerator into a family and a form, and builds the out and in-out forms by
 * mirroring EaseIn. The arithmetic depends on the order of the Ease enumeration.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) {
    // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1, with low points at 0, 0.75, 0.9375
    // and 0.984375.
    return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The "in" form of a family; the other two forms are made from it.
float EaseIn(Ease in, float t, bool halfOfInOut) {
  switch (in) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    // This starts at about 0.001 rather than 0, which is why Eased handles the ends itself.
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return BackIn(t, halfOfInOut ? 1.70158f * 1.525f : 1.70158f);
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    default: return t;
  }
}

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  // The enumeration lists each family as in, out, in-out.
  const int form = (static_cast<int>(ease) - 1) % 3;
  // OutQuad is 5, so its form is (5 - 1) % 3 = 1 and its family starts at 4, InQuad.
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(in, time, false);
  if (form == 1) return 1 - EaseIn(in, 1 - time, false);
  // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
  return time < 0.5f ? EaseIn(in, 2 * time, true) / 2 : 1 - EaseIn(in, 2 - 2 * time, true) / 2;
}

}  // namespace platform
