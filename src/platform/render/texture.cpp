#include "platform/render/texture.h"

#include <atomic>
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
