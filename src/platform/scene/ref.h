#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace detail {
// What references know of their target. A slot is never freed, only given to a later target with higher counts.
struct Slot {
  std::uint32_t Generation = 0;
  std::uint32_t Life = 0;
  // Lets "is it tweening?" answer without a search.
  int Tweens = 0;
};
// What a reference to nothing watches. No reference's count matches it.
inline constexpr Slot kNoSlot{1, 1, 0};
[[noreturn]] void FailOnEmptyReference();
}  // namespace detail

// The base of objects and components: something that a reference can watch.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // A number that nothing else in this run has. Later things have higher numbers.
  int Id() const { return id_; }
  // True from its destruction until the end of that frame, when its memory goes.
  bool IsDestroyed() const { return destroyed_; }

  detail::Slot* TrackingSlot() const { return destroyed_ ? nullptr : slot_; }

 private:
  friend class Lifecycle;
  void EndLife();
  void MarkDestroyed();

  detail::Slot* slot_;
  int id_;
  bool destroyed_ = false;
};

namespace detail {
template <typename T, std::uint32_t Slot::*Count>
class BasicRef {
 public:
  BasicRef() = default;
  BasicRef(std::nullptr_t) {}
  template <typename U>
  requires std::convertible_to<U*, T*> BasicRef(U* target) : target_(target) {
    if (const Slot* slot = target ? target->TrackingSlot() : nullptr) {
      slot_ = slot;
      count_ = slot->*Count;
    }
  }
  template <typename U, std::uint32_t Slot::*OtherCount>
  requires std::convertible_to<U*, T*> BasicRef(const BasicRef<U, OtherCount>& other) : BasicRef(other.Get()) {}

  T* Get() const { return slot_->*Count == count_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (slot_->*Count != count_) FailOnEmptyReference();
    // A count that matches was taken from a target, which the static analyser cannot see after a call it does not
    // follow.
    if (target_ == nullptr) __builtin_unreachable();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  // Asks for what reading the reference touches, for a walk that will read it soon. It never faults, even on a target
  // that has gone.
  void Prefetch() const {
    __builtin_prefetch(slot_);
    __builtin_prefetch(target_);
  }

 private:
  T* target_ = nullptr;
  // Never null, so that reading the reference takes a single comparison.
  const Slot* slot_ = &kNoSlot;
  std::uint32_t count_ = 0;
};
}  // namespace detail

// A pointer to an object or component that may be kept across frames: it reads as null once its target is destroyed.
// It converts to and from a plain pointer, which is safe within one frame. T may be declared forward.
template <typename T>
using Ref = detail::BasicRef<T, &detail::Slot::Generation>;

// A Ref to one pooled life of its target: it also reads as null once the target has gone back to its pool.
template <typename T>
using LifeRef = detail::BasicRef<T, &detail::Slot::Life>;

}  // namespace platform
