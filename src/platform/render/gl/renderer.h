#pragma once

#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/gl/texture_store.h"

namespace platform::gl {

// Draws lists with OpenGL ES 3.0. One context must be current from its construction to its destruction.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // `screen` is the framebuffer that stands for the screen; 0 is the window's.
  void Draw(const DrawList& list, unsigned screen = 0);

 private:
  void UploadQuads(std::span<const Quad> quads);
  void BeginPass(const DrawList::Pass& pass, unsigned screen, glm::ivec2 size);
  void DrawBatch(const DrawList::Batch& batch, glm::ivec2 viewSize);
  void ApplyMaterial(const Material& material, unsigned program);

  Shaders shaders_;
  TextureStore textures_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned targetFramebuffer_ = 0;
  // Both repeat; the first smooths and the second does not.
  std::array<unsigned, 2> mapSamplers_{};
  std::size_t indexedQuads_ = 0;
};

}  // namespace platform::gl
