/*
 * Builds one frame's picture as flat arrays, where a pass is a range of batches and a batch a
 * range of quads, so everything is appended in drawing order. Reset starts a frame, and BeginPass
 * must come before Add, which counts into the last pass.
 */
#include "platform/render/draw_list.h"

namespace platform {

Vertex Vertex::Between(const Vertex& from, const Vertex& to, float share) {
  Vertex between = from;
  between.Position = glm::mix(from.Position, to.Position, share);
  between.Uv = glm::mix(from.Uv, to.Uv, share);
  // The half rounds where the conversion to bytes cuts off: halfway from 10 to 13 is 11.5, which
  // becomes 12.
  if (from.Tint != to.Tint) between.Tint = Pixel(glm::mix(Color(from.Tint), Color(to.Tint), share) + 0.5f);
  return between;
}

void DrawList::Reset(glm::ivec2 screenSize) {
  screenSize_ = screenSize;
  passes_.clear();
  batches_.clear();
  quads_.clear();
  mayHide_.clear();
  Glyphs.RecycleIfFull();
}

void DrawList::BeginPass(const Texture* target, std::optional<Color> background, bool reusable) {
  passes_.push_back({target, background, DrawCalls(), 0, reusable});
}

bool DrawList::DropPassIfEmpty() {
  if (passes_.empty() || passes_.back().BatchCount > 0) return false;
  passes_.pop_back();
  return true;
}

void DrawList::Add(const DrawState& state, const Quad& quad, bool mayHide) {
  if (const DrawState* last = LastState(); last == nullptr || *last != state) {
    batches_.push_back({state, static_cast<int>(quads_.size()), 0});
    ++passes_.back().BatchCount;
  }
  ++batches_.back().QuadCount;
  if (mayHide) mayHide_.push_back(static_cast<int>(quads_.size()));
  quads_.push_back(quad);
}

}  // namespace platform
