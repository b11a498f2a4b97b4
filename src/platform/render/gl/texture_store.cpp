#include "platform/render/gl/texture_store.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <future>
#include <limits>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/render/baked_art.h"
#include "platform/render/sprite.h"

namespace platform::gl {
namespace {

constexpr int kTallestSingleScaleScreen = 850;
// In frames. Pictures are large and quick to load again; a scene's atlas may be out of view for a while.
constexpr long kPictureLife = 30;
constexpr long kAtlasLife = 300;

void Put(const Bitmap& pixels, int level, int page, glm::ivec2 corner = {0, 0}) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, corner.x, corner.y, page, pixels.Width, pixels.Height, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

std::vector<Bitmap> WithMipMaps(Bitmap pixels, int levels) {
  std::vector<Bitmap> chain;
  chain.push_back(std::move(pixels));
  while (std::ssize(chain) < levels) chain.push_back(chain.back().Halved());
  return chain;
}

void PutLevels(const std::vector<Bitmap>& chain, int page) {
  for (int level = 0; level < std::ssize(chain); ++level) Put(chain[level], level, page);
}

Bitmap ReadPage(const Texture& texture, int page, int scale) {
  const std::string file = baked::PageFile(texture.Name, page, scale);
  const glm::ivec2 size = texture.Size * scale;
  std::optional<Bitmap> pixels = UnpackBitmap(ReadAsset(file).value_or(""));
  if (pixels && glm::ivec2(pixels->Width, pixels->Height) == size) return std::move(*pixels);
  LogError("The baked art is missing or damaged: {}", file);
  return {size.x, size.y};
}

// A few pages are unpacked side by side: more would shorten the wait little and raise the peak of memory.
void PutBakedPages(const Texture& texture, int scale, int levels) {
  constexpr int kPagesAtOnce = 3;
  const auto load = [&](int page) { return WithMipMaps(ReadPage(texture, page, scale), levels); };
  std::vector<std::future<std::vector<Bitmap>>> pages;
  for (int page = 0; page < texture.Pages; ++page) {
    while (std::ssize(pages) < std::min(page + kPagesAtOnce, texture.Pages)) {
      pages.push_back(std::async(std::launch::async, load, static_cast<int>(pages.size())));
    }
    PutLevels(pages[page].get(), page);
  }
}

// Goes down to a quarter of a pixel for each unit, which is as far as the atlases' margins allow.
int LevelsOf(const Texture& texture, int scale) {
  const bool isBackdrop = texture.From == Texture::Source::Picture && texture.Size.y >= 700;
  if (isBackdrop || texture.From == Texture::Source::Target) return 1;
  const auto longerSide = static_cast<unsigned>(std::max(texture.Size.x, texture.Size.y));
  return std::min<int>(2 + scale, std::bit_width(longerSide));
}

}  // namespace

TextureStore::~TextureStore() { ReleaseExpired(std::numeric_limits<long>::max()); }

void TextureStore::ReleaseExpired(long frame) {
  std::erase_if(residents_, [frame](const auto& entry) {
    if (entry.second.ExpiryFrame > frame) return false;
    glDeleteTextures(1, &entry.second.Name);
    return true;
  });
}

void TextureStore::Release(std::uint64_t texture) {
  const auto found = residents_.find(texture);
  if (found == residents_.end()) return;
  glDeleteTextures(1, &found->second.Name);
  residents_.erase(found);
}

void TextureStore::BeginFrame(int screenHeight) {
  const int scale = screenHeight > kTallestSingleScaleScreen ? 2 : 1;
  ReleaseExpired(scale == scale_ ? ++frame_ : std::numeric_limits<long>::max());
  scale_ = scale;
}

unsigned TextureStore::Bind(const Texture& texture) {
  Resident& resident = residents_[texture.Id];
  resident.ExpiryFrame = frame_ + (texture.From == Texture::Source::Atlas ? kAtlasLife : kPictureLife);
  const bool isNew = resident.Name == 0;
  if (isNew) glGenTextures(1, &resident.Name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, resident.Name);
  if (isNew) Upload(texture);
  return resident.Name;
}

void TextureStore::Upload(const Texture& texture) {
  const bool isBaked = texture.From == Texture::Source::Atlas || texture.From == Texture::Source::Picture;
  const bool holdsGlyphs = &texture == InterfaceTexture();
  const int scale = isBaked ? scale_ : 1;
  const int levels = LevelsOf(texture, scale);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, texture.Size.x * scale, texture.Size.y * scale,
                 texture.Pages + (holdsGlyphs ? glyphPages_ : 0));
  // Blending two levels would double the cost of every pixel where GL runs in software.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (texture.From == Texture::Source::Memory) PutLevels(WithMipMaps(texture.Pixels, levels), 0);
  if (isBaked) PutBakedPages(texture, scale, levels);
  if (holdsGlyphs) glyphsUploaded_ = 0;
}

void TextureStore::UploadGlyphs(const GlyphCache& glyphs) {
  if (glyphs.Cells().empty()) return;
  const Texture& texture = *InterfaceTexture();
  if (glyphs.PagesInUse() > glyphPages_) {
    Release(texture.Id);
    glyphPages_ = GlyphCache::kPages;
  }
  Bind(texture);
  if (std::exchange(glyphGeneration_, glyphs.Generation()) != glyphs.Generation()) glyphsUploaded_ = 0;
  for (const GlyphCell& cell : glyphs.Cells().subspan(glyphsUploaded_)) {
    Put(RenderDistanceField(cell, scale_), 0, texture.Pages + cell.Page, cell.Corner * scale_);
  }
  glyphsUploaded_ = glyphs.Cells().size();
}

}  // namespace platform::gl
