/*
 * Numbers layers by their place in one growing list of names, so a name keeps its number for the
 * whole run and masks can be built from names.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace platform {

int LayerNamed(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  // A mask has 32 bits, so a 33rd name gets 0 and shares the default layer.
  if (names.size() == std::numeric_limits<LayerMask>::digits) {
    LogError("There is no room for the layer \"{}\"", name);
    return 0;
  }
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) mask |= LayerMask{1} << LayerNamed(name);
  return mask;
}

}  // namespace platform
