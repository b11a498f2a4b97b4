#include "platform/base/per_run.h"

#include <utility>
#include <vector>

namespace platform::detail {
namespace {

// Never destroyed: what the variables hold may point into other statics.
std::vector<std::function<void()>>& Resets() {
  static auto* resets = new std::vector<std::function<void()>>;
  return *resets;
}

}  // namespace

void AddRunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace platform::detail
