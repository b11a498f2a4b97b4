#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Pixel = glm::vec<4, std::uint8_t>;

// Premultiplied RGBA pixels, top row first.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = Pixel(0))
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  // The share of its pixels that nothing shows through: 1 when it is opaque.
  float SolidShare() const;
  // The next mip-map level.
  Bitmap Halved() const;
  // The pixels as picture files and window systems want them.
  std::vector<Pixel> Unmultiplied() const;
};

// The baked form: the size, then the rows compressed with LZF, which unpacks many times faster than PNG.
std::string PackBitmap(const Bitmap& bitmap);
std::optional<Bitmap> UnpackBitmap(std::string_view bytes);

// Reads a PNG or JPEG file's bytes. Anything else, and any absurdly large picture, gives nothing.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);
[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
