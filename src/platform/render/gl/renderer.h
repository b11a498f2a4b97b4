#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/occluders.h"

namespace platform::gl {

// Draws lists with OpenGL ES 3.0. One context must be current from its construction to its destruction.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // `screen` is the framebuffer that stands for the screen; 0 is the window's. It returns once the picture is handed
  // over, which the GL's threads are then still drawing.
  void Draw(const DrawList& list, unsigned screen = 0);

 private:
  // What a reusable pass last drew into its target.
  struct Held {
    std::optional<Color> Background;
    std::vector<std::pair<DrawState, int>> Batches;
    std::vector<Quad> Quads;
  };

  // Whether the pass's target already holds what the pass would draw. If not, it remembers the pass.
  bool AlreadyHolds(const DrawList& list, const DrawList::Pass& pass);
  void UploadQuads(std::span<const Quad> quads);
  // Whether the pass paints every pixel of the screen before it draws.
  static bool Covers(const DrawList::Pass& pass, glm::ivec2 size);
  void BeginPass(const DrawList& list, const DrawList::Pass& pass, unsigned screen, glm::ivec2 size);
  bool ScreenHasDepth(unsigned screen);
  void MarkOccluders(const DrawList& list, const DrawList::Pass& pass, glm::ivec2 size);
  // The uniforms that place a program's quads on the screen and in depth.
  void SetPlaces(unsigned program, glm::ivec2 viewSize, float farthest) const;
  void DrawUnderlay(const Texture& picture, glm::ivec2 size);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 viewSize);
  void ApplyMaterial(const Material& material, unsigned program);

  Shaders shaders_;
  TextureStore textures_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned targetFramebuffer_ = 0;
  // Bound for draws that make their own vertices.
  unsigned noVertices_ = 0;
  // Both repeat; the first smooths and the second does not.
  std::array<unsigned, 2> mapSamplers_{};
  std::size_t indexedQuads_ = 0;
  Occluders occluders_;
  unsigned occluderIndexBuffer_ = 0;
  // While occluders are marked, the depth between one quad and the next, and otherwise 0.
  float nearerEachQuad_ = 0;
  // Whether the screen's framebuffer has a depth buffer, asked once.
  std::optional<std::pair<unsigned, bool>> screenDepth_;
  // By texture.
  std::unordered_map<std::uint64_t, Held> held_;
};

}  // namespace platform::gl
