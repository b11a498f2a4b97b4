#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/render/box.h"

// What the baker writes and the game reads. The index is a header, its texture records, then its sprite records.
namespace platform::baked {

inline constexpr std::string_view kIndexFile = "art/index.bin";
inline constexpr std::uint32_t kVersion = 2;

// The atlas that holds the interface. Its texture also takes the glyphs, so that words never cost a draw call.
inline constexpr std::string_view kInterfaceAtlas = "ui";
// No page of that atlas is smaller than this, in units.
inline constexpr int kPageSide = 1024;

// Always ends with a zero.
using Name = std::array<char, 64>;

struct IndexHeader {
  std::uint32_t Version = kVersion;
  std::uint32_t TextureCount = 0;
  std::uint32_t SpriteCount = 0;
};

struct TextureRecord {
  baked::Name Name{};
  glm::ivec2 Size{0};
  std::int32_t Pages = 1;
  std::int32_t IsPicture = 0;
};

struct SpriteRecord {
  baked::Name Name{};
  baked::Name Atlas{};
  glm::vec2 Size{0};
  glm::vec2 Pivot{0.5f};
  glm::vec4 Border{0};
  Box Trim;
  Box Uv;
  std::uint32_t Texture = 0;
  std::int32_t Page = 0;
  float Solid = 0;
};

// A page is a packed bitmap with `scale` (1 or 2) pixels to a unit.
inline std::string PageFile(std::string_view texture, int page, int scale) {
  return "art/" + std::string(texture) + "." + std::to_string(page) + "@" + std::to_string(scale) + "x.lzf";
}

}  // namespace platform::baked
