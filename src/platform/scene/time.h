#pragma once

namespace platform {

inline constexpr float kFixedStep = 0.02f;
// A stall counts as this many seconds at most.
inline constexpr float kLongestFrame = 0.1f;

// The game time that this frame takes, in seconds; inside a fixed step, the length of that step.
float DeltaTime();
// The same, averaged over the last few frames.
float SmoothDeltaTime();
// This frame's time regardless of the time scale.
float RealDeltaTime();
// Game seconds since the start. They follow the time scale and stand still while the game is hidden.
double GameTime();
// Seconds since the start regardless of the time scale.
double RealTime();
long FrameCount();

float TimeScale();
void SetTimeScale(float scale);

namespace detail {
// Begins a frame and returns how many fixed steps are due.
int AdvanceClock(float realSeconds);
void SetInFixedStep(bool inside);
}  // namespace detail

}  // namespace platform
