#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

// Something to do later on behalf of an owner, written `{this, [this] { ... }}` or `{this, &Door::Close}`. Calling it
// does nothing when it is empty or its owner has been destroyed or gone back to a pool.
class Action {
 public:
  Action() = default;
  Action(const Tracked* owner, std::function<void()> run) : owner_(owner), run_(std::move(run)) {}
  template <typename T, typename Base>
  Action(T* owner, void (Base::*method)()) : Action(owner, [owner, method] { (owner->*method)(); }) {}

  explicit operator bool() const { return run_ && owner_; }
  void operator()() const {
    if (!*this) return;
    // The call may replace this very action.
    const auto run = run_;
    run();
  }

 private:
  LifeRef<const Tracked> owner_;
  std::function<void()> run_;
};

// A list of handlers, each with an owner. A handler lasts until it is removed or its owner is destroyed.
template <typename... Args>
class Event {
 public:
  void Add(const Tracked* owner, std::function<void(Args...)> handler) {
    std::erase_if(handlers_, [](const Handler& old) { return !old.Owner; });
    handlers_.push_back({owner, std::move(handler)});
  }
  template <typename T, typename Base>
  void Add(T* owner, void (Base::*method)(Args...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void Remove(const Tracked* owner) {
    std::erase_if(handlers_, [owner](const Handler& handler) { return handler.Owner.Get() == owner; });
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const {
    return std::none_of(handlers_.begin(), handlers_.end(), [](const Handler& handler) { return handler.Owner.Get(); });
  }

  // Runs the handlers in the order in which they were added. They may add and remove handlers meanwhile.
  void operator()(Args... args) const {
    const auto handlers = handlers_;
    for (const Handler& handler : handlers) {
      if (handler.Owner) handler.Run(args...);
    }
  }

 private:
  struct Handler {
    Ref<const Tracked> Owner;
    std::function<void(Args...)> Run;
  };
  std::vector<Handler> handlers_;
};

}  // namespace platform
