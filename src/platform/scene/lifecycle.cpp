#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/base/per_run.h"

namespace platform {
namespace {

constexpr std::array kSteps{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate,
                            &Component::OnLateUpdate};

struct StepList {
  // Ordered by id. Newcomers wait until the phase next begins, so that a running phase never sees its list change.
  std::vector<Ref<Component>> Members;
  std::vector<Ref<Component>> Joining;
  // Members only ever leave by going out of life, so the list needs no sweep until somebody has.
  std::uint64_t SweptAtDeparture = 0;
};

struct State {
  Object* World = nullptr;
  std::array<StepList, kSteps.size()> Lists;
  std::vector<Ref<Component>> Unstarted;
  std::vector<Ref<Object>> Doomed;
  std::vector<std::unique_ptr<Object>> Graveyard;
  // How many times a component has gone out of life; being destroyed takes it out of life first.
  std::uint64_t Departures = 0;
};

State& state = PerRun<State>();

bool ById(const Component* a, const Component* b) { return a->Id() < b->Id(); }

// Knowing the step when it is compiled makes each of its calls a plain virtual one. The members lie all over memory, so
// each is asked for a few calls before its turn.
template <std::size_t Index>
void RunStep(const std::vector<Ref<Component>>& members) {
  constexpr std::size_t kAhead = 6;
  for (std::size_t index = 0; index < members.size(); ++index) {
    if (index + kAhead < members.size()) members[index + kAhead].Prefetch();
    Component* component = members[index];
    if (component && component->IsLive()) (component->*kSteps[Index])();
  }
}

template <std::size_t... Indices>
constexpr auto StepRunners(std::index_sequence<Indices...> /*indices*/) {
  return std::array{&RunStep<Indices>...};
}

constexpr auto kRunSteps = StepRunners(std::make_index_sequence<kSteps.size()>());

std::vector<Component*> ComponentsBelow(Object* root) {
  std::vector<Component*> all;
  root->Visit([&all](Object* object) {
    for (const auto& component : object->Components()) all.push_back(component.get());
  });
  return all;
}

}  // namespace

Object* Lifecycle::World() {
  if (!state.World) {
    state.World = new Object;
    state.World->activeInScene_ = true;
  }
  return state.World;
}

void Lifecycle::MarkActive(Object* object, std::vector<Component*>& changed) {
  const bool active = object->activeSelf_ && !object->held_ && (!object->parent_ || object->parent_->activeInScene_);
  if (active == object->activeInScene_) return;
  object->activeInScene_ = active;
  for (const auto& component : object->components_) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : object->children_) MarkActive(child, changed);
}

// Any step may switch objects again, so each component is judged by how things stand when its turn comes.
void Lifecycle::Reconcile(Object* object) {
  std::vector<Component*> changed;
  MarkActive(object, changed);
  for (Component* component : changed) Create(component);
  for (Component* component : changed) Reconcile(component);
}

void Lifecycle::Create(Component* component) {
  if (component->created_ || !component->owner_->activeInScene_) return;
  component->created_ = true;
  component->OnCreate();
}

void Lifecycle::Reconcile(Component* component) {
  Create(component);
  const bool live = component->enabled_ && component->owner_->activeInScene_;
  if (live == component->live_) return;
  component->live_ = live;
  if (!live) ++state.Departures;
  if (live) {
    List(component);
    component->OnEnable();
  } else {
    component->OnDisable();
  }
}

void Lifecycle::List(Component* component) {
  if (!component->started_) state.Unstarted.emplace_back(component);
  for (std::size_t phase = 0; phase < kSteps.size(); ++phase) {
    if ((component->phases_ & ~component->listed_) >> phase & 1) state.Lists[phase].Joining.emplace_back(component);
  }
  component->listed_ = component->phases_;
}

void Lifecycle::StartNew() {
  while (!state.Unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(state.Unstarted, {})) {
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      component->OnStart();
    }
  }
}

void Lifecycle::Run(Phase phase) {
  StartNew();

  const auto index = static_cast<std::size_t>(phase);
  auto& [members, joining, sweptAt] = state.Lists[index];
  const auto leaves = [index](const Ref<Component>& member) {
    Component* component = member;
    if (component && !component->live_) component->listed_ &= ~(1U << index);
    return !component || !component->live_;
  };
  if (std::exchange(sweptAt, state.Departures) != state.Departures) std::erase_if(members, leaves);
  if (!joining.empty()) {
    std::erase_if(joining, leaves);
    std::sort(joining.begin(), joining.end(), ById);
    const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
    std::inplace_merge(members.begin(), firstNew, members.end(), ById);
    joining.clear();
  }

  kRunSteps[index](members);
}

void Lifecycle::Announce(void (Component::*step)()) {
  std::vector<Component*> all = ComponentsBelow(World());
  std::sort(all.rbegin(), all.rend(), ById);
  for (Component* component : all) {
    if (component->live_) (component->*step)();
  }
}

void Lifecycle::Tell(Object* object, void (Component::*step)()) {
  for (Component* component : ComponentsBelow(object)) {
    if (component->created_ && !component->IsDestroyed()) (component->*step)();
  }
}

void Lifecycle::EndLife(Object* object) {
  object->EndLife();
  for (const auto& component : object->components_) component->EndLife();
  for (Object* child : object->children_) EndLife(child);
}

void Lifecycle::DestroyLater(Object* object) { state.Doomed.emplace_back(object); }

void Lifecycle::DestroyNow(Object* object) {
  if (object->IsDestroyed() || object->dying_) return;
  object->dying_ = true;
  object->held_ = true;
  Reconcile(object);
  for (Component* component : ComponentsBelow(object)) {
    if (std::exchange(component->created_, false)) component->OnDestroy();
  }
  // One of those steps may have destroyed a parent, which has then taken this object along.
  if (object->IsDestroyed()) return;

  object->Visit([](Object* gone) {
    gone->MarkDestroyed();
    for (const auto& component : gone->components_) component->MarkDestroyed();
  });
  if (object->parent_) std::erase(object->parent_->children_, object);
  object->parent_ = nullptr;
  state.Graveyard.emplace_back(object);
}

void Lifecycle::EndFrame() {
  while (!state.Doomed.empty()) {
    for (Object* object : std::exchange(state.Doomed, {})) {
      if (object) DestroyNow(object);
    }
  }
  state.Graveyard.clear();
}

// The newest goes first, so that what a scene leans on is still there while the scene ends.
void Lifecycle::DestroyWorld() {
  Object* world = World();
  while (!world->children_.empty()) {
    DestroyNow(*std::max_element(world->children_.begin(), world->children_.end(),
                                 [](const Object* a, const Object* b) { return a->Id() < b->Id(); }));
  }
  DestroyNow(world);
  EndFrame();
  state.World = nullptr;
}

}  // namespace platform
