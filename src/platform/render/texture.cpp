#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "platform/base/random.h"

namespace platform {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Source source, glm::ivec2 size) : Id(NextId()), From(source), Size(size) {}

int ArtScale(int screenHeight) {
  constexpr int kTallestSingleScaleScreen = 850;
  return screenHeight > kTallestSingleScaleScreen ? 2 : 1;
}

int TexelsPerUnit(const Texture& texture, int screenHeight) {
  const bool isBaked = texture.From == Texture::Source::Atlas || texture.From == Texture::Source::Picture;
  return isBaked ? ArtScale(screenHeight) : 1;
}

// Goes down to a quarter of a pixel for each unit, which is as far as the atlases' margins allow.
int CopiesOf(const Texture& texture, int screenHeight) {
  const bool isBackdrop = texture.From == Texture::Source::Picture && texture.Size.y >= 700;
  if (isBackdrop || texture.From == Texture::Source::Target) return 1;
  const auto longerSide = static_cast<unsigned>(std::max(texture.Size.x, texture.Size.y));
  return std::min<int>(2 + TexelsPerUnit(texture, screenHeight), std::bit_width(longerSide));
}

namespace {

// The copies fill the layers after the pages, each copy of every page before the next smaller one, in cells of the
// smallest copy's size. A layer has 4^(copies - 1) of them, counted in Z order, so that every copy starts on a cell of
// its own size. Counts of cells are powers of four, kept as their exponents of two.
int CellShift(int copy, int copies) { return 2 * (copies - 1 - copy); }

int CellsBefore(const Texture& texture, int copy, int copies) {
  int cells = 0;
  for (int larger = 1; larger < copy; ++larger) cells += texture.Pages << CellShift(larger, copies);
  return cells;
}

}  // namespace

PlaceOfCopy PlaceCopy(const Texture& texture, int page, int copy, int copies) {
  if (copy == 0) return {page};
  const int layerShift = CellShift(0, copies);
  const int copyShift = CellShift(copy, copies);
  const int start = CellsBefore(texture, copy, copies) + (page << copyShift);
  // The copy's own cell, of the copy's size, within its layer, taken apart into its column and row.
  const int cell = (start & ((1 << layerShift) - 1)) >> copyShift;
  glm::ivec2 at(0);
  for (int bit = 0; bit < copy; ++bit) {
    at.x |= (cell >> (2 * bit) & 1) << bit;
    at.y |= (cell >> (2 * bit + 1) & 1) << bit;
  }
  const float side = 1.0f / static_cast<float>(1 << copy);
  return {texture.Pages + (start >> layerShift), glm::vec2(at) * side, side};
}

int LayersOf(const Texture& texture, int copies) {
  const int cellsInLayer = 1 << CellShift(0, copies);
  return texture.Pages + (CellsBefore(texture, copies, copies) + cellsInLayer - 1) / cellsInLayer;
}

std::shared_ptr<const Texture> MakeRenderTexture(glm::ivec2 pixels) {
  return std::make_shared<Texture>(Texture::Source::Target, glm::max(pixels, 1));
}

std::shared_ptr<const Texture> MakeRippleTexture(int seed) {
  constexpr int kSide = 64;
  constexpr int kWaves = 4;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  auto texture = std::make_shared<Texture>(Texture::Source::Memory, glm::ivec2(kSide));
  texture->Pixels = Bitmap(kSide, kSide, Pixel(128, 128, 128, 255));
  Random random(seed);
  for (int wave = 0; wave < 2 * kWaves; ++wave) {
    // Whole numbers of cycles make it tile.
    const int cyclesX = random.Int(-2, 3);
    const int cyclesY = random.Int(1, 5);
    const float phase = random.Float(0, kTurn);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float height = std::sin(static_cast<float>(cyclesX * x + cyclesY * y) * kTurn / kSide + phase);
        texture->Pixels.At(x, y)[wave % 2] += static_cast<int>(height * 127 / kWaves);
      }
    }
  }
  return texture;
}

}  // namespace platform
