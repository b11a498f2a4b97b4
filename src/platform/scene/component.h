#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class Object;

// A piece of behaviour on an object. It is created when its object first becomes active, then enabled, started before
// its first frame, disabled with its object or any parent, and destroyed with its object. It is never disabled without
// having been enabled. When a whole tree becomes active, all of its components are created before any is enabled.
// Within a phase of the frame, components run in the order in which they were added to their objects.
class Component : public Tracked {
 public:
  // The object that carries it.
  Object* Owner() const { return owner_; }

  // Its own switch. A component that is off gets no steps, and a graphic that is off is not drawn.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // It is on, and its object is active in the scene.
  bool IsLive() const { return live_; }

  // Runs the routine's first step at once. Nothing is started on an object that is not active in the scene.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines() { ++routineEpoch_; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // After routines and tweens, for whatever moves by itself: animators, timelines and particles.
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A pool has handed the object out, and has just enabled it.
  virtual void OnSpawned() {}
  // A pool is taking the object back, and is about to disable it.
  virtual void OnDespawned() {}
  // The game goes to the background, from where it may never return. Only live components hear of it.
  virtual void OnBackground() {}
  // The program ends. Live components hear of it, the newest first, before anything is disabled.
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;
  friend class Object;
  friend struct detail::RunningRoutine;

  Object* owner_ = nullptr;
  int routineEpoch_ = 0;
  // One bit for each phase: the steps that its class overrides, and the lists that hold it now.
  unsigned char phases_ = 0;
  unsigned char listed_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
};

enum class Phase { FixedUpdate, Update, Animate, LateUpdate };

namespace detail {
// The steps that T overrides, so that the many components without any cost nothing in a frame.
template <typename T>
constexpr unsigned char PhasesOf() {
  using Inherited = void (Component::*)();
  const bool noFixed = requires {
    { &T::OnFixedUpdate } -> std::same_as<Inherited>;
  };
  const bool noUpdate = requires {
    { &T::OnUpdate } -> std::same_as<Inherited>;
  };
  const bool noAnimate = requires {
    { &T::OnAnimate } -> std::same_as<Inherited>;
  };
  const bool noLate = requires {
    { &T::OnLateUpdate } -> std::same_as<Inherited>;
  };
  return (noFixed ? 0 : 1) | (noUpdate ? 0 : 2) | (noAnimate ? 0 : 4) | (noLate ? 0 : 8);
}

// Whether T draws or changes how what is below it is drawn. A class says so with a `kShapesDrawing` member.
template <typename T>
constexpr bool ShapesDrawing() {
  return requires { T::kShapesDrawing; };
}
}  // namespace detail

}  // namespace platform
