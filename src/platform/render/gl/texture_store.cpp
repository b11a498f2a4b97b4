/*
 * Keeps the GL textures behind Texture objects, making them on first use and dropping them after
 * some frames without use. Bind finds or creates a texture and renews its expiry, and Upload fills
 * a new one from memory or baked files. In a frame BeginFrame comes first, as it sets the height
 * that decides the art's scale, then come the glyphs and the binds, and EndFrame swaps in the
 * target pictures drawn meanwhile.
 */
#include "platform/render/gl/texture_store.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <future>
#include <limits>
#include <utility>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/render/baked_art.h"
#include "platform/render/sprite.h"

namespace platform::gl {
namespace {

// In frames. Pictures are large and quick to load again; a scene's atlas may be out of view for a while.
constexpr long kPictureLife = 30;
constexpr long kAtlasLife = 300;

// Into the texture that is bound.
void Put(const Bitmap& pixels, int layer, glm::ivec2 corner = {0, 0}) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, pixels.Width, pixels.Height, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

std::vector<Bitmap> WithCopies(Bitmap pixels, int copies) {
  std::vector<Bitmap> chain;
  chain.push_back(std::move(pixels));
  while (std::ssize(chain) < copies) chain.push_back(chain.back().Halved());
  return chain;
}

void PutCopies(const Texture& texture, const std::vector<Bitmap>& chain, int page) {
  const glm::vec2 layer(chain[0].Width, chain[0].Height);
  for (int copy = 0; copy < std::ssize(chain); ++copy) {
    // Corner is a fraction of the layer's size, so 0.5 in a layer 1024 wide puts the copy at pixel
    // 512.
    const PlaceOfCopy place = PlaceCopy(texture, page, copy, static_cast<int>(chain.size()));
    Put(chain[copy], place.Layer, glm::ivec2(place.Corner * layer));
  }
}

Bitmap ReadPage(const Texture& texture, int page, int scale) {
  const std::string file = baked::PageFile(texture.Name, page, scale);
  const glm::ivec2 size = texture.Size * scale;
  std::optional<Bitmap> pixels = UnpackBitmap(ReadAsset(file).value_or(""));
  // A page of another size counts as damaged, because it must fit the storage that Upload made
  // from the same size and scale.
  if (pixels && glm::ivec2(pixels->Width, pixels->Height) == size) return std::move(*pixels);
  LogError("The baked art is missing or damaged: {}", file);
  return {size.x, size.y};
}

// A few pages are unpacked side by side: more would shorten the wait little and raise the peak of memory.
void PutBakedPages(const Texture& texture, int scale, int copies) {
  constexpr int kPagesAtOnce = 3;
  const auto load = [&](int page) { return WithCopies(ReadPage(texture, page, scale), copies); };
  std::vector<std::future<std::vector<Bitmap>>> pages;
  for (int page = 0; page < texture.Pages; ++page) {
    // With five pages, page 0 starts loads 0 to 2, page 1 starts 3 and page 2 starts 4. The loads
    // only read and unpack, while the upload stays on this thread, which has the GL context.
    while (std::ssize(pages) < std::min(page + kPagesAtOnce, texture.Pages)) {
      pages.push_back(std::async(std::launch::async, load, static_cast<int>(pages.size())));
    }
    PutCopies(texture, pages[page].get(), page);
  }
}

}  // namespace

TextureStore::~TextureStore() { ReleaseExpired(std::numeric_limits<long>::max()); }

void TextureStore::Delete(const Resident& resident) {
  for (const unsigned name : {resident.Name, resident.Next}) {
    if (name != 0) glDeleteTextures(1, &name);
  }
}

void TextureStore::ReleaseExpired(long frame) {
  std::erase_if(residents_, [frame](const auto& entry) {
    if (entry.second.ExpiryFrame > frame) return false;
    Delete(entry.second);
    return true;
  });
}

void TextureStore::Release(std::uint64_t texture) {
  const auto found = residents_.find(texture);
  if (found == residents_.end()) return;
  Delete(found->second);
  residents_.erase(found);
}

void TextureStore::BeginFrame(int screenHeight) {
  const bool sameScale = ArtScale(screenHeight) == ArtScale(screenHeight_);
  // A change of the art's scale drops everything, since textures are sized for the scale at which
  // they were made. No expiry frame exceeds the largest long, so none survives.
  ReleaseExpired(sameScale ? ++frame_ : std::numeric_limits<long>::max());
  screenHeight_ = screenHeight;
}

void TextureStore::BindOrMake(unsigned& name, const Texture& texture) {
  const bool isNew = name == 0;
  if (isNew) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, name);
  if (isNew) Upload(texture);
}

unsigned TextureStore::Bind(const Texture& texture) {
  Resident& resident = residents_[texture.Id];
  // Each use renews this: a picture last bound in frame 100 goes when frame 130 begins.
  resident.ExpiryFrame = frame_ + (texture.From == Texture::Source::Atlas ? kAtlasLife : kPictureLife);
  BindOrMake(resident.Name, texture);
  return resident.Name;
}

unsigned TextureStore::BindNextPicture(const Texture& target) {
  // This is asked before Bind, which would make the texture and so hide that it is new.
  const bool isNew = !Holds(target.Id);
  const unsigned name = Bind(target);
  // The first picture is drawn straight in, so that nobody reads an empty one.
  if (isNew) return name;
  Resident& resident = residents_[target.Id];
  BindOrMake(resident.Next, target);
  resident.DrawnNext = true;
  return resident.Next;
}

void TextureStore::EndFrame() {
  for (auto& [id, resident] : residents_) {
    // Clearing the flag lets a target that is not drawn in the next frame keep its picture.
    if (std::exchange(resident.DrawnNext, false)) std::swap(resident.Name, resident.Next);
  }
}

void TextureStore::Upload(const Texture& texture) {
  const bool holdsGlyphs = &texture == InterfaceTexture();
  const int scale = TexelsPerUnit(texture, screenHeight_);
  const int copies = CopiesOf(texture, screenHeight_);
  // This storage cannot grow later. The glyph pages come after the layers of the art, and
  // UploadGlyphs counts on that order.
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, texture.Size.x * scale, texture.Size.y * scale,
                 LayersOf(texture, copies) + (holdsGlyphs ? glyphPages_ : 0));
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (texture.From == Texture::Source::Memory) PutCopies(texture, WithCopies(texture.Pixels, copies), 0);
  if (texture.From == Texture::Source::Atlas || texture.From == Texture::Source::Picture) {
    PutBakedPages(texture, scale, copies);
  }
  if (holdsGlyphs) glyphsUploaded_ = 0;
}

void TextureStore::UploadGlyphs(const GlyphCache& glyphs) {
  if (glyphs.Cells().empty()) return;
  const Texture& texture = *InterfaceTexture();
  if (glyphs.PagesInUse() > glyphPages_) {
    // The storage is fixed, so the texture is dropped here for Bind to make it anew with more
    // pages.
    Release(texture.Id);
    glyphPages_ = GlyphCache::kPages;
  }
  // Bind may make the texture and set glyphsUploaded_ to 0, so it precedes the loop that starts
  // from that count. With 40 of 43 cells uploaded, only the last three are rendered.
  Bind(texture);
  if (std::exchange(glyphGeneration_, glyphs.Generation()) != glyphs.Generation()) glyphsUploaded_ = 0;
  const int scale = TexelsPerUnit(texture, screenHeight_);
  for (const GlyphCell& cell : glyphs.Cells().subspan(glyphsUploaded_)) {
    Put(RenderDistanceField(cell, scale), LayersOf(texture, CopiesOf(texture, screenHeight_)) + cell.Page,
        cell.Corner * scale);
  }
  glyphsUploaded_ = glyphs.Cells().size();
}

}  // namespace platform::gl
