#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

// Fills the root of a scene or of a template's copy. No component is created before it has returned.
using Builder = std::function<void(Object* root)>;

// Adds a scene to this run's list. Its place in the list is its index.
void RegisterScene(std::string name, Builder build);
bool HasScene(std::string_view name);

// A scene on its way. It replaces the active one at the start of the first frame in which that is allowed.
class SceneLoad {
 public:
  bool AllowActivation = true;
  // From 0 to 1. A load that is held back reports 0.9 at most.
  float Progress() const { return done_ ? 1.0f : 0.9f; }
  bool IsDone() const { return done_; }

 private:
  friend class SceneList;
  bool done_ = false;
};

// Asks for a scene in place of the active one, and in place of any asked for before. An unknown name is logged.
std::shared_ptr<SceneLoad> LoadScene(std::string_view name, bool allowActivation = true);
const std::string& ActiveSceneName();
// -1 before the first scene.
int ActiveSceneIndex();

// The parent of everything in the active scene.
Object* SceneRoot();
// The parent of everything: the active scene's root and what is kept across scenes.
Object* WorldRoot();
void KeepAcrossScenes(Object* object);

// These searches cover active objects only, in the order of the tree.
Object* FindObject(std::string_view name);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
Object* FindObjectWhere(const std::function<bool(Object*)>& test);
template <typename T>
T* FindComponent() {
  Object* object = FindObjectWhere([](Object* candidate) { return candidate->Get<T>() != nullptr; });
  return object ? object->Get<T>() : nullptr;
}

namespace detail {
void ActivatePendingScene();
}

}  // namespace platform
