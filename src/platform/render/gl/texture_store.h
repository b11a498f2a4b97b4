#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/text/glyph_cache.h"

namespace platform::gl {

// The textures that the current context holds. Every one is a texture array, even with a single page, laid out as
// texture.h describes.
class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Releases what has not been drawn for a while, and picks the art's resolution for a screen of this height.
  void BeginFrame(int screenHeight);
  // Binds the texture to the active unit, uploading it first if need be, and returns its GL name.
  unsigned Bind(const Texture& texture);
  // Binds the target to draw into it in every frame. Once it holds a picture, the next one is drawn into a second
  // texture, and the two change places at the end of the frame: reading the target then never waits for what is
  // being drawn into it, which a GL that runs in software would finish first. It is read a frame late.
  unsigned BindNextPicture(const Texture& target);
  void EndFrame();
  // Whether the texture is resident, so that a target still has what was last drawn into it.
  bool Holds(std::uint64_t textureId) const { return residents_.contains(textureId); }
  // Fills the cells that have been handed out since the last call.
  void UploadGlyphs(const GlyphCache& glyphs);

 private:
  struct Resident {
    unsigned Name = 0;
    // A target's next picture, while it is drawn.
    unsigned Next = 0;
    bool DrawnNext = false;
    long ExpiryFrame = 0;
  };

  // Binds the GL texture of that name, making and filling it first if there is none yet.
  void BindOrMake(unsigned& name, const Texture& texture);
  void Upload(const Texture& texture);
  void Release(std::uint64_t texture);
  static void Delete(const Resident& resident);
  void ReleaseExpired(long frame);

  std::unordered_map<std::uint64_t, Resident> residents_;
  long frame_ = 0;
  int screenHeight_ = 0;
  std::uint64_t glyphGeneration_ = 0;
  std::size_t glyphsUploaded_ = 0;
  // The interface's texture is made with room for one page of glyphs, which is all that most languages need, and made
  // again with room for all once the glyphs spill over.
  int glyphPages_ = 1;
};

}  // namespace platform::gl
