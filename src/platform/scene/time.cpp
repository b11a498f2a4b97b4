/*
 * Holds the game's and the real clock, which AdvanceClock moves on once per call. It returns how
 * many fixed steps the new game time calls for and carries the remainder over.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/base/per_run.h"

namespace platform {
namespace {

struct Clock {
  float Scale = 1;
  float Delta = 0;
  float SmoothDelta = 0;
  float RealDelta = 0;
  double Game = 0;
  double Real = 0;
  long Frames = 0;
  // Game time that no fixed step has covered yet.
  double Unstepped = 0;
  bool InFixedStep = false;
};

Clock& clock = PerRun<Clock>();

}  // namespace

float DeltaTime() { return clock.InFixedStep ? kFixedStep : clock.Delta; }
float SmoothDeltaTime() { return clock.SmoothDelta; }
float RealDeltaTime() { return clock.RealDelta; }
double GameTime() { return clock.Game; }
double RealTime() { return clock.Real; }
long FrameCount() { return clock.Frames; }
float TimeScale() { return clock.Scale; }
// A negative scale becomes zero, so game time can stop but not run backwards.
void SetTimeScale(float scale) { clock.Scale = std::max(scale, 0.0f); }

int detail::AdvanceClock(float realSeconds) {
  clock.RealDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
  clock.Delta = clock.RealDelta * clock.Scale;
  // The first frame is taken whole, later ones by a fifth of the difference: from 0.020, a delta
  // of 0.030 gives 0.022.
  clock.SmoothDelta += (clock.Delta - clock.SmoothDelta) * (clock.Frames == 0 ? 1 : 0.2f);
  clock.Real += clock.RealDelta;
  clock.Game += clock.Delta;
  ++clock.Frames;

  clock.Unstepped += clock.Delta;
  // Rounds down: two and a half steps' worth gives 2 and leaves half a step for later.
  const int steps = static_cast<int>(clock.Unstepped / kFixedStep);
  clock.Unstepped -= steps * static_cast<double>(kFixedStep);
  return steps;
}

void detail::SetInFixedStep(bool inside) { clock.InFixedStep = inside; }

}  // namespace platform
