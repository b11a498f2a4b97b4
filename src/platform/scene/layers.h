#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

// Every object is on one layer. Cameras and rays choose what they see by a mask of layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The number of the layer with that name, given out when it is first asked for. Layer 0 is "Default".
int LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> names);
inline bool InMask(LayerMask mask, int layer) { return (mask >> layer & 1) != 0; }

}  // namespace platform
