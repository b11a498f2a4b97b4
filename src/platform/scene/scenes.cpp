/*
 * Keeps the registered scenes and swaps the active one. LoadScene only notes a request;
 * ActivatePending later carries it out, destroying the old root before the new scene is built
 * under the world root. The searches walk the tree from the world root, so they also reach what is
 * kept across scenes.
 */
#include "platform/scene/scenes.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/scene/lifecycle.h"

namespace platform {

class SceneList {
 public:
  struct Entry {
    std::string Name;
    Builder Build;
  };

  void ActivatePending() {
    if (!Pending || !Pending->AllowActivation) return;
    // Pending is emptied before the builder runs, so a LoadScene made while building stands as a
    // new request. The load already reads as done by then.
    std::exchange(Pending, nullptr)->done_ = true;
    if (Root) Root->DestroyNow();
    // The old scene's memory is given back before the new one takes its own.
    Lifecycle::EndFrame();
    ActiveIndex = PendingIndex;
    // A copy, because the builder may register scenes and so move the entries.
    const Entry scene = Entries[ActiveIndex];
    ActiveName = scene.Name;
    WorldRoot()->Build(scene.Name, [&](Object* root) {
      // Set before the builder runs, so that SceneRoot gives the new root while the scene is being
      // built.
      Root = root;
      scene.Build(root);
    });
    // What the old scene held and the new one has not taken goes back to the system, rather than staying in the
    // process for the rest of the run.
    malloc_trim(0);
  }

  std::vector<Entry> Entries;
  std::shared_ptr<SceneLoad> Pending;
  int PendingIndex = -1;
  int ActiveIndex = -1;
  std::string ActiveName;
  Ref<Object> Root;
};

namespace {

SceneList& scenes = PerRun<SceneList>();

Object* FirstActiveBelow(const Object* parent, const std::function<bool(Object*)>& test) {
  for (Object* child : parent->Children()) {
    // An inactive object hides everything below it. An active one is tested before its children.
    if (!child->ActiveInScene()) continue;
    if (test(child)) return child;
    if (Object* found = FirstActiveBelow(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

void RegisterScene(std::string name, Builder build) { scenes.Entries.push_back({std::move(name), std::move(build)}); }

bool HasScene(std::string_view name) { return std::ranges::count(scenes.Entries, name, &SceneList::Entry::Name) > 0; }

std::shared_ptr<SceneLoad> LoadScene(std::string_view name, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->AllowActivation = allowActivation;
  const auto found = std::ranges::find(scenes.Entries, name, &SceneList::Entry::Name);
  if (found == scenes.Entries.end()) {
    LogError("There is no scene \"{}\"", name);
    // This load never becomes done, and an earlier request stays pending.
    return load;
  }
  // A load that is replaced here stays undone, as only the pending one is marked.
  scenes.Pending = load;
  scenes.PendingIndex = static_cast<int>(found - scenes.Entries.begin());
  return load;
}

const std::string& ActiveSceneName() { return scenes.ActiveName; }

int ActiveSceneIndex() { return scenes.ActiveIndex; }

Object* SceneRoot() {
  // With no scene root alive, a nameless one is made, and the next activation destroys it like any
  // other.
  if (!scenes.Root) scenes.Root = WorldRoot()->AddChild("");
  return scenes.Root;
}

Object* WorldRoot() { return Lifecycle::World(); }

void KeepAcrossScenes(Object* object) { object->SetParent(WorldRoot()); }

Object* FindObjectWhere(const std::function<bool(Object*)>& test) { return FirstActiveBelow(WorldRoot(), test); }

Object* FindObject(std::string_view name) {
  return FindObjectWhere([name](Object* object) { return object->Name == name; });
}

Object* FindWithTag(std::string_view tag) {
  return FindObjectWhere([tag](Object* object) { return object->Tag == tag; });
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
  std::vector<Object*> all;
  FindObjectWhere([&](Object* object) {
    if (object->Tag == tag) all.push_back(object);
    // Refusing every object makes the search visit the whole active tree.
    return false;
  });
  return all;
}

void detail::ActivatePendingScene() { scenes.ActivatePending(); }

}  // namespace platform
