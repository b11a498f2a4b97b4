#pragma once

#include "platform/host/engine.h"
#include "platform/host/simulated_host.h"
#include "platform/scene/scenes.h"

namespace platform {

// The runtime with an empty scene, on a 60 Hz clock.
struct Stage {
  SimulatedHost Host;
  platform::Engine Engine{Host};
  Object* Root = SceneRoot();

  void Frames(int count) {
    while (count-- > 0) Engine.Frame(1.0f / 60);
  }
  void Wait(float seconds) { Frames(RoundToInt(seconds * 60)); }
};

}  // namespace platform
