#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace platform {

// The runtime's own side of objects and components: it alone calls their life-cycle steps and frees their memory.
class Lifecycle {
 public:
  static Object* World();
  // Brings the object and all below it in line with their switches, calling what that takes.
  static void Reconcile(Object* object);
  static void Reconcile(Component* component);
  // Starts what is new, then runs one phase's step on every live component that has it.
  static void Run(Phase phase);
  // Calls a step on the live components, the newest first.
  static void Announce(void (Component::*step)());

  // Calls a step on the created components on and below the object.
  static void Tell(Object* object, void (Component::*step)());
  // Ends the pooled life of the object and of all below it.
  static void EndLife(Object* object);

  static void DestroyLater(Object* object);
  static void DestroyNow(Object* object);
  // Destroys what waits for the end of the frame, and frees all that was destroyed.
  static void EndFrame();
  static void DestroyWorld();

 private:
  static void MarkActive(Object* object, std::vector<Component*>& changed);
  static void Create(Component* component);
  static void List(Component* component);
  static void StartNew();
};

}  // namespace platform
