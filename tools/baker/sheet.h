#pragma once

#include <vector>

#include "drawing.h"

namespace baker {

// Renders drawings side by side on grass green, each above its name, for judging a family at a glance.
platform::Bitmap RenderSheet(const std::vector<Drawing>& drawings, float zoom);

}  // namespace baker
