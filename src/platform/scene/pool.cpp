/*
 * Reuses built objects, so that a spawn looks for a rested copy before it builds a new one. Each
 * copy is recorded under its root's id, and the ids that have come back queue up by template.
 * Spawn takes or makes a copy, restores its transform, places it and switches it on; Despawn
 * switches it off and queues its id again. A queued root that was destroyed meanwhile is dropped
 * when its id reaches the front.
 */
#include "platform/scene/pool.h"

#include <utility>

#include "platform/base/per_run.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

auto& pools = PerRun<std::map<std::string, Ref<Pool>, std::less<>>>();

}  // namespace

// A later pool with the same name takes over the entry.
Pool::Pool(std::string name) { pools[std::move(name)] = this; }

Pool* Pool::Named(std::string_view name) {
  const auto found = pools.find(name);
  return found == pools.end() ? nullptr : found->second.Get();
}

// A copy rests for the remainder of the frame in which it came back, since its old holders may still be using it.
Pool::Copy* Pool::TakeIdle(std::string_view templateName) {
  const auto found = idle_.find(templateName);
  if (found == idle_.end()) return nullptr;
  std::deque<int>& ids = found->second;
  while (!ids.empty()) {
    Copy& copy = copies_.at(ids.front());
    // Ids queue in order of return, so when the front one came back this frame, none behind it has
    // rested either. A copy returned in frame 40 is held back in frame 40 and can go out in 41.
    if (copy.Root && copy.BackSinceFrame == FrameCount()) return nullptr;
    const int id = ids.front();
    ids.pop_front();
    if (copy.Root) return &copy;
    copies_.erase(id);
  }
  return nullptr;
}

Pool::Copy* Pool::MakeCopy(std::string_view templateName, Object* parent) {
  const Builder* build = detail::FindTemplate(templateName);
  if (!build) return nullptr;
  Object* root = parent->Build(std::string(templateName), [build](Object* object) {
    (*build)(object);
    object->SetActive(false);
  });
  // A std::map does not move its elements, so this pointer survives later inserts.
  return &(
      copies_[root->Id()] = {root, std::string(templateName), root->LocalPosition(), root->Rotation(), root->Scale()});
}

Object* Pool::Spawn(std::string_view templateName, const Placement& placement) {
  Object* parent = placement.Parent ? placement.Parent : Owner();
  Copy* copy = TakeIdle(templateName);
  if (!copy) copy = MakeCopy(templateName, parent);
  if (!copy) return nullptr;

  Object* root = copy->Root;
  copy->Out = true;
  root->SetActive(false);
  // Whatever was begun on it while it rested belongs to no life.
  Lifecycle::EndLife(root);
  // The parent comes first because SetLocalPosition subtracts an anchor point that depends on it:
  // with an anchor point of 100, a local x of 30 is stored as -70.
  root->SetParent(parent, false);
  root->SetLocalPosition(copy->Position)->SetRotation(copy->Rotation)->SetScale(copy->Scale);
  detail::Place(root, placement);
  root->SetActive(true);
  Lifecycle::Tell(root, &Component::OnSpawned);
  return root;
}

void Pool::Despawn(Object* object) {
  if (!IsSpawned(object)) return;
  Copy& copy = copies_.at(object->Id());
  // Cleared before the components are told, so that a Despawn from within OnDespawned does
  // nothing.
  copy.Out = false;
  Lifecycle::Tell(object, &Component::OnDespawned);
  object->SetActive(false);
  Lifecycle::EndLife(object);
  object->SetParent(Owner(), false);
  copy.BackSinceFrame = FrameCount();
  idle_[copy.Template].push_back(object->Id());
}

void Pool::DespawnAfter(Object* object, float gameSeconds) {
  if (!IsSpawned(object)) return;
  tween::After(gameSeconds, {object, [pool = Ref<Pool>(this), object] {
                               if (pool) pool->Despawn(object);
                             }});
}

void Pool::DespawnAll() {
  // Spawned returns a list of its own, so OnDespawned may spawn again without disturbing this
  // loop.
  for (Object* object : Spawned()) Despawn(object);
}

bool Pool::IsSpawned(const Object* object) const {
  if (!object || object->IsDestroyed()) return false;
  const auto found = copies_.find(object->Id());
  return found != copies_.end() && found->second.Out;
}

std::vector<Object*> Pool::Spawned() const {
  std::vector<Object*> out;
  for (const auto& [id, copy] : copies_) {
    if (copy.Out && copy.Root) out.push_back(copy.Root);
  }
  return out;
}

void Pool::OnDestroy() {
  for (const auto& [id, copy] : copies_) {
    if (copy.Root && !copy.Root->IsBelow(Owner())) copy.Root->Destroy();
  }
}

}  // namespace platform
