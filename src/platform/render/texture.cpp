#include "platform/render/texture.h"

#include <atomic>

namespace platform {
namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Source source, glm::ivec2 size) : Id(NextId()), From(source), Size(size) {}

}  // namespace platform
