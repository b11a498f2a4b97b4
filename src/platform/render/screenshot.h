#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/error.h"
#include "platform/render/bitmap.h"

namespace platform {

// Draws the running engine's scene as it is now, at the screen's size. It needs no display. Without any GL it gives
// nothing.
std::optional<Bitmap> CaptureScreen();
// The same, into a PNG file.
[[nodiscard]] Error SaveScreenshot(const std::filesystem::path& file);

}  // namespace platform
