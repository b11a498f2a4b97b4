/*
 * Draws the scene into an offscreen screen and reads its pixels back, for the caller or for a PNG
 * file.
 */
#include "platform/render/screenshot.h"

#include "platform/render/offscreen.h"
#include "platform/render/scene_drawer.h"

namespace platform {

std::optional<Bitmap> CaptureScreen() {
  Offscreen* screen = Offscreen::Get();
  if (screen == nullptr) return std::nullopt;
  // Kept between calls so that its buffers and backdrops can be reused.
  static SceneDrawer drawer;
  screen->Draw(drawer.Draw());
  return screen->Read();
}

Error SaveScreenshot(const std::filesystem::path& file) {
  const std::optional<Bitmap> picture = CaptureScreen();
  if (!picture) return "OpenGL ES 3.0 is not available without a display";
  if (!WritePng(*picture, file)) return "Cannot write " + file.string();
  return std::nullopt;
}

}  // namespace platform
