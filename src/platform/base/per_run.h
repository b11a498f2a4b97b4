#pragma once

#include <functional>
#include <memory>

namespace platform {

namespace detail {
void AddRunReset(std::function<void()> reset);
// Gives every per-run variable its first value again.
void ResetRunState();
}  // namespace detail

// Makes a static variable that is as new in every run of the game, since tests and tools start many runs in one
// process. Every static that changes is declared like this, except a Ref, which empties by itself:
//
//   inline static bool& LoadingNow = PerRun<bool>();
//   inline static int& EventsToShowAd = PerRun<int>(2);
template <typename T, typename... Args>
T& PerRun(Args... first) {
  auto value = std::make_shared<T>(first...);
  detail::AddRunReset([value, first...] { *value = T(first...); });
  return *value;
}

}  // namespace platform
