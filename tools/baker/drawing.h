#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace baker {

// The contents of every `_*.svg` in a folder and its ancestors up to `art`: what the folder's drawings may refer to.
struct SharedParts {
  std::string Text;
  std::string Digest;
};

// One sprite's SVG file. Failures are thrown as std::runtime_error naming the file.
struct Drawing {
  std::filesystem::path File;
  std::string Name;
  std::string Text;
  std::shared_ptr<const SharedParts> Shared;
  // Changes whenever the rendered pixels might.
  std::string Digest;
  // As in platform::Sprite.
  glm::vec2 Size{0};
  glm::vec2 Pivot{0.5f};
  glm::vec4 Border{0};

  // The size rounded up to whole units.
  glm::ivec2 Canvas() const;
  // Fills a bitmap of the given size.
  platform::Bitmap Render(glm::ivec2 pixels) const;
};

// Reads one file, or all the drawings below a folder in the order of their paths.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& place);

}  // namespace baker
