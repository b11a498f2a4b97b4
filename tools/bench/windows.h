#pragma once

#include "player/session.h"

namespace game {

// These run a program in a real window, which takes an X display and xdotool, and print a line of JSON.
void BenchFloor();
void BenchWindow(const SessionOptions& options);

}  // namespace game
