#include "render_cache.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "files.h"
#include "platform/render/baked_art.h"

namespace baker {
namespace {

using platform::Bitmap;

// One blank unit is kept around the ink, so that the edge of the sprite's quad never shows.
Cutout FindCutout(const Bitmap& doubled) {
  const glm::ivec2 canvas(doubled.Width / 2, doubled.Height / 2);
  glm::ivec2 first = canvas;
  glm::ivec2 last(0);
  for (int y = 0; y < doubled.Height; ++y) {
    for (int x = 0; x < doubled.Width; ++x) {
      if (doubled.At(x, y).a == 0) continue;
      first = glm::min(first, glm::ivec2(x, y) / 2);
      last = glm::max(last, glm::ivec2(x, y) / 2);
    }
  }
  first = glm::max(glm::min(first, last) - 1, 0);
  return {first, glm::min(last + 2, canvas) - first};
}

Bitmap Crop(const Bitmap& whole, glm::ivec2 offset, glm::ivec2 size) {
  Bitmap part(size.x, size.y);
  for (int y = 0; y < size.y; ++y) std::copy_n(&whole.At(offset.x, offset.y + y), size.x, &part.At(0, y));
  return part;
}

}  // namespace

Cutout RenderCache::Prepare(const Drawing& drawing) const {
  // Named for the version of the index, whose records it feeds.
  const std::filesystem::path record =
      folder_ / (drawing.Digest + ".v" + std::to_string(platform::baked::kVersion) + ".cutout");
  Cutout cutout;
  if (std::filesystem::exists(record)) {
    if (const std::string bytes = ReadFile(record); bytes.size() == sizeof cutout) {
      std::memcpy(&cutout, bytes.data(), sizeof cutout);
      return cutout;
    }
  }
  const Bitmap whole = drawing.Render(drawing.Canvas() * 2);
  cutout = FindCutout(whole);
  const Bitmap doubled = Crop(whole, cutout.Offset * 2, cutout.Size * 2);
  cutout.Solid = doubled.SolidShare();
  WriteFile(BitmapFile(drawing, 2), PackBitmap(doubled));
  WriteFile(BitmapFile(drawing, 1), PackBitmap(doubled.Halved()));
  WriteFile(record, BytesOf(cutout));  // Last, because it vouches for the other two.
  return cutout;
}

std::filesystem::path RenderCache::BitmapFile(const Drawing& drawing, int scale) const {
  return folder_ / (drawing.Digest + "@" + std::to_string(scale) + "x.lzf");
}

}  // namespace baker
