#pragma once

#include "player/session.h"

namespace game {

// One run of the floor, a bare window that draws three blended full-screen layers: the median cost of its frame, as the
// wall clock and as the processor's time, and its peak memory.
struct FloorRun {
  double FrameMs;
  double FrameCpuMs;
  double PeakMiB;
};
FloorRun RunFloor();

// These run a program in a real window, which takes an X display and xdotool, and print a line of JSON.
void BenchFloor();
void BenchWindow(const SessionOptions& options);

}  // namespace game
