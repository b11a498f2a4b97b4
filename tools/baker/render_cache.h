#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

#include "drawing.h"

namespace baker {

// The part of a drawing's canvas that is not blank, in whole units from its top left.
struct Cutout {
  glm::ivec2 Offset{0};
  glm::ivec2 Size{0};
  // Of its pixels, as `Bitmap::SolidShare` gives it.
  float Solid = 0;
};

// Rendered drawings, kept by the digest of their sources. Several bakers may share one folder at the same time.
class RenderCache {
 public:
  explicit RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Renders the drawing unless that has been done before.
  Cutout Prepare(const Drawing& drawing) const;
  // The packed bitmap of a prepared drawing's cutout, at 1 or 2 pixels to a unit.
  std::filesystem::path BitmapFile(const Drawing& drawing, int scale) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace baker
