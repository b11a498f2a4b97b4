#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/material.h"
#include "platform/text/glyph_cache.h"

namespace platform {

// A fragment is Tint * clamp(texel * Gain + Offset), greyed as asked. That one formula draws sprites, plain colours
// (no gain) and distance-field glyphs, so that all three share draw calls.
struct Vertex {
  // In pixels from the bottom left.
  Vec2 Position;
  Vec2 Uv;
  // Premultiplied. With no alpha it adds light.
  Pixel Tint;
  float Page = 0;
  float Gain = 1;
  float Offset = 0;
  float Grey = 0;

  static Vertex Between(const Vertex& from, const Vertex& to, float share);
};

// Corners in order around the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

// The corners of the two triangles that draw a quad, given the number of its first corner among all corners.
constexpr std::array<std::uint32_t, 6> TriangleCorners(std::uint32_t first) {
  return {first, first + 1, first + 2, first, first + 2, first + 3};
}

// What one draw call has in common.
struct DrawState {
  // None for plain colours.
  const platform::Texture* Texture = nullptr;
  const platform::Material* Material = nullptr;
  bool Blended = true;

  bool operator==(const DrawState&) const = default;
};

// One frame's picture as plain data, which needs no GL. It points into the scene, so it is drawn before the next frame.
class DrawList {
 public:
  struct Batch {
    DrawState State;
    int FirstQuad = 0;
    int QuadCount = 0;
  };
  // What one camera draws.
  struct Pass {
    // None for the screen.
    const Texture* Target = nullptr;
    std::optional<Color> Background;
    int FirstBatch = 0;
    int BatchCount = 0;
    // Its target keeps what it was given, so the pass need not be drawn again while it stays the same.
    bool Reusable = false;
    // A picture of the pass's size, copied in as it is before anything is drawn.
    const Texture* Underlay = nullptr;
  };

  void Reset(glm::ivec2 screenSize);
  void BeginPass(const Texture* target, std::optional<Color> background, bool reusable = false);
  // Forgets the last pass if nothing was drawn in it, and says whether it did.
  bool DropPassIfEmpty();
  void SetUnderlay(const Texture* picture) { passes_.back().Underlay = picture; }
  // Joins the last draw call if that has the same state. A quad that `mayHide` is part of a sprite that is solid enough
  // to hide what lies under it: see `Occluders`.
  void Add(const DrawState& state, const Quad& quad, bool mayHide = false);
  // The state of this pass's last draw call, if it has one.
  const DrawState* LastState() const { return passes_.back().BatchCount > 0 ? &batches_.back().State : nullptr; }

  glm::ivec2 ScreenSize() const { return screenSize_; }
  std::span<const Pass> Passes() const { return passes_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Quad> Quads() const { return quads_; }
  // The indices of the quads that may hide, in order.
  std::span<const int> MayHide() const { return mayHide_; }
  int DrawCalls() const { return static_cast<int>(batches_.size()); }

  // Kept from frame to frame.
  GlyphCache Glyphs;

 private:
  glm::ivec2 screenSize_{0};
  std::vector<Pass> passes_;
  std::vector<Batch> batches_;
  std::vector<Quad> quads_;
  std::vector<int> mayHide_;
};

}  // namespace platform
