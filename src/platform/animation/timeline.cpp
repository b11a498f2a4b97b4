/*
 * Advances Time along the clip each frame while playing_ is set; playing_ is cleared before
 * OnFinished, so a handler may call Play again.
 */
#include "platform/animation/timeline.h"

#include "platform/scene/time.h"

namespace platform {

void Timeline::Play() {
  if (Time >= Duration()) Time = 0;
  playing_ = true;
  Motion.Show(Time);
}

void Timeline::Stop() {
  playing_ = false;
  Time = 0;
}

void Timeline::OnEnable() {
  if (PlayOnEnable) Play();
}

void Timeline::OnAnimate() {
  if (!playing_ || !Motion.Advance(Time, DeltaTime()) || Motion.Loops()) return;
  playing_ = false;
  OnFinished();
}

}  // namespace platform
