/*
 * Turns bitmaps into the packed form and back, and reads and writes picture files. Pixels are
 * premultiplied in memory: DecodeBitmap multiplies the colours by alpha and WritePng divides them
 * again, while packing leaves them as they are. Both readers check the size before they allocate a
 * bitmap.
 */
#include "platform/render/bitmap.h"

#include <lzf.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <glm/vec3.hpp>
#include <memory>

namespace platform {
namespace {

// At this limit the pixels take 8192 * 8192 * 4 bytes, or 256 MiB, which still fits an int.
constexpr int kMaxSide = 8192;

struct PackedHeader {
  std::int32_t Width;
  std::int32_t Height;
};

bool IsSaneSize(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

}  // namespace

float Bitmap::SolidShare() const {
  // Without this an empty bitmap would divide zero by zero.
  if (Pixels.empty()) return 1;
  const auto solid = std::ranges::count_if(Pixels, [](Pixel pixel) { return pixel.a == 255; });
  return static_cast<float>(solid) / static_cast<float>(Pixels.size());
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped, so 5 by 3 becomes 2 by 1, but no side falls below 1.
  Bitmap half(std::max(1, Width / 2), std::max(1, Height / 2));
  // On a side of one pixel the step to the neighbour is 0, so the same pixel is counted twice
  // instead of reading past the end.
  const int right = Width > 1 ? 1 : 0;
  const int below = Height > 1 ? Width : 0;
  for (int y = 0; y < half.Height; ++y) {
    const Pixel* from = &At(0, 2 * y);
    Pixel* to = &half.At(0, y);
    for (int x = 0; x < half.Width; ++x, from += 2) {
      const glm::ivec4 sum =
          glm::ivec4(from[0]) + glm::ivec4(from[right]) + glm::ivec4(from[below]) + glm::ivec4(from[below + right]);
      // Adding 2 rounds to the nearest: a sum of 10 gives 3. As colours are premultiplied, clear
      // pixels do not tint the average.
      to[x] = Pixel((sum + 2) >> 2);
    }
  }
  return half;
}

std::string PackBitmap(const Bitmap& bitmap) {
  const PackedHeader header{bitmap.Width, bitmap.Height};
  const std::size_t rawSize = bitmap.Pixels.size() * sizeof(Pixel);
  // Data that do not compress grow a little, and LZF returns 0 when the output does not fit. 1600
  // raw bytes get room for 1764.
  const std::size_t worstSize = rawSize + rawSize / 16 + 64;
  std::string bytes(sizeof header + worstSize, '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.resize(sizeof header + lzf_compress(bitmap.Pixels.data(), rawSize, bytes.data() + sizeof header, worstSize));
  return bytes;
}

std::optional<Bitmap> UnpackBitmap(std::string_view bytes) {
  PackedHeader header{};
  if (bytes.size() <= sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  // The size comes from the bytes themselves, so it is checked before it decides an allocation.
  if (!IsSaneSize(header.Width, header.Height)) return std::nullopt;
  Bitmap bitmap(header.Width, header.Height);
  const std::size_t rawSize = bitmap.Pixels.size() * sizeof(Pixel);
  // Corrupt data give 0 and truncated data may give too few bytes; neither becomes a bitmap.
  if (lzf_decompress(bytes.data(), bytes.size(), bitmap.Pixels.data(), rawSize) != rawSize) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // This reads only the picture's header, so a huge one is refused before it is decoded.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels) || !IsSaneSize(width, height)) {
    return std::nullopt;
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  const stbi_uc* from = decoded.get();
  for (Pixel& pixel : bitmap.Pixels) {
    // The sum is done in ints, since bytes would overflow. Colour 200 at alpha 128 becomes 100,
    // and alpha itself comes out unchanged.
    pixel = Pixel((glm::ivec4(from[0], from[1], from[2], 255) * int{from[3]} + 127) / 255);
    from += 4;
  }
  return bitmap;
}

std::vector<Pixel> Bitmap::Unmultiplied() const {
  std::vector<Pixel> plain = Pixels;
  // The divisor of at least 1 is for clear pixels. No colour may exceed its alpha, or the result
  // would not fit a byte. Rounding can cost a step: 100 at alpha 128 gives 199, not 200.
  for (Pixel& pixel : plain) pixel = Pixel(glm::ivec3(pixel) * 255 / std::max<int>(pixel.a, 1), pixel.a);
  return plain;
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::vector<Pixel> colours = bitmap.Unmultiplied();
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  // The flush brings out write errors that buffering would hide, such as a full disk; a file that
  // did not open fails here too.
  return stbi_write_png_to_func(write, &out, bitmap.Width, bitmap.Height, 4, colours.data(), 0) != 0 && out.flush();
}

}  // namespace platform
