#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/templates.h"

namespace platform {

// Hands out copies of templates and keeps those that come back for the next time. Going back ends an object's life:
// its tweens, routines and actions are dropped and every LifeRef to it empties.
class Pool : public Component {
 public:
  // It can be found by its name from now on, even while its object is off.
  explicit Pool(std::string name);
  // Null when the loaded scene has no such pool.
  static Pool* Named(std::string_view name);

  // Places a copy, activates it and calls OnSpawned on its components. A used copy gets back the position, rotation and
  // scale that the template gave its root; all else is for OnSpawned to reset. An unknown name is logged and gives
  // null.
  Object* Spawn(std::string_view templateName, const Placement& placement = {});
  // Calls OnDespawned, then switches the object off. One that is not handed out is left alone.
  void Despawn(Object* object);
  // The same after a while, unless that life has ended by then.
  void DespawnAfter(Object* object, float gameSeconds);
  void DespawnAll();
  bool IsSpawned(const Object* object) const;
  // What is handed out now, oldest object first.
  std::vector<Object*> Spawned() const;

  // Copies that are out under another parent go with their pool.
  void OnDestroy() override;

 private:
  struct Copy {
    Ref<Object> Root;
    std::string Template;
    Vec3 Position, Rotation, Scale;
    bool Out = false;
    long BackSinceFrame = -1;
  };
  Copy* TakeIdle(std::string_view templateName);
  Copy* MakeCopy(std::string_view templateName, Object* parent);

  // By the id of their root.
  std::map<int, Copy> copies_;
  std::map<std::string, std::deque<int>, std::less<>> idle_;
};

}  // namespace platform
