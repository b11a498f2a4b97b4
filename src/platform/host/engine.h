#pragma once

#include "platform/host/host.h"

namespace platform {

// One run of the game on a host. Only one exists at a time. It draws nothing: whoever owns it does, between frames.
class Engine {
 public:
  explicit Engine(Host& host);
  // Quits as a player would: OnQuit, then everything is disabled and destroyed, and per-run state is reset.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame: a pending scene, input, fixed steps, pointer events and gestures, per-frame steps, routines,
  // tweens, animation, late steps, destruction.
  void Frame(float realSeconds);
  // Tells the components that no frames will come for a while.
  void EnterBackground();
  // The game has asked to end.
  bool QuitRequested() const;

 private:
  Host& host_;
};

}  // namespace platform
