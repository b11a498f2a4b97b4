#include "platform/text/glyph_cache.h"

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>

#include "platform/render/baked_art.h"

namespace platform {
namespace {

constexpr float kUnitsPerEm = 44;

// The faces are light beside the plump art, so their strokes are thickened by this many ems on each side.
float ExtraWeight(FontFace face) { return face == FontFace::Main ? 0.014f : 0.007f; }

// Records, for the pixels within `reach` of an edge, the squared distance to it where it is the nearest so far.
void MeasureEdge(const Edge& edge, float reach, glm::ivec2 size, std::vector<float>& nearest) {
  const glm::vec2 along = edge.To - edge.From;
  const float inverseLength = 1 / std::max(glm::dot(along, along), 1e-9f);
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.From, edge.To) - reach), 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::max(edge.From, edge.To) + reach) + 2, size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const glm::vec2 offset = glm::vec2(x, y) - edge.From;
      const glm::vec2 gap = offset - along * std::clamp(glm::dot(offset, along) * inverseLength, 0.0f, 1.0f);
      float& best = nearest[y * size.x + x];
      best = std::min(best, glm::dot(gap, gap));
    }
  }
}

// Notes, at the first pixel to the right of the edge in each row that it crosses, which way it crosses.
void MarkCrossings(const Edge& edge, glm::ivec2 size, std::vector<int>& crossings) {
  const int first = std::max(0, static_cast<int>(std::ceil(std::min(edge.From.y, edge.To.y))));
  const int end = std::min(size.y, static_cast<int>(std::ceil(std::max(edge.From.y, edge.To.y))));
  for (int y = first; y < end; ++y) {
    const float t = (static_cast<float>(y) - edge.From.y) / (edge.To.y - edge.From.y);
    const int x = std::clamp(static_cast<int>(std::ceil(glm::mix(edge.From.x, edge.To.x, t))), 0, size.x - 1);
    crossings[y * size.x + x] += edge.To.y > edge.From.y ? 1 : -1;
  }
}

}  // namespace

std::uint64_t GlyphCache::NextGeneration() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

const GlyphCell* GlyphCache::Find(GlyphId glyph) {
  const std::uint32_t key = static_cast<std::uint32_t>(glyph.Face) << 16 | glyph.Index;
  if (const auto found = byGlyph_.find(key); found != byGlyph_.end()) return &cells_[found->second];

  const Box ink = GlyphBounds(glyph);
  const glm::ivec2 size = glm::ceil((ink.Size() + 2 * kFieldOutside) * kUnitsPerEm);
  if (pen_.x + size.x > baked::kPageSide) {
    pen_ = {0, pen_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (pen_.y + size.y > baked::kPageSide) {
    pen_ = {0, 0};
    rowHeight_ = 0;
    ++page_;
  }
  if (page_ >= kPages) return nullptr;
  const glm::vec2 corner = ink.Min - kFieldOutside;
  byGlyph_.emplace(key, cells_.size());
  cells_.push_back({glyph, {corner, corner + glm::vec2(size) / kUnitsPerEm}, page_, pen_, size});
  pen_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return &cells_.back();
}

void GlyphCache::RecycleIfFull() {
  if (page_ >= kPages) *this = GlyphCache();
}

Bitmap RenderDistanceField(const GlyphCell& cell, int scale) {
  const glm::ivec2 size = cell.Size * scale;
  const float pixelsPerEm = kUnitsPerEm * static_cast<float>(scale);
  const float weight = ExtraWeight(cell.Id.Face);
  const float reach = (kFieldOutside + weight) * pixelsPerEm;
  // In these coordinates the centres of the pixels are whole numbers.
  const auto toPixels = [&](glm::vec2 point) {
    return glm::vec2(point.x - cell.Area.Min.x, cell.Area.Max.y - point.y) * pixelsPerEm - 0.5f;
  };

  Bitmap field(size.x, size.y);
  std::vector<float> nearest(field.Pixels.size(), reach * reach);
  std::vector<int> crossings(field.Pixels.size());
  for (const Edge& outline : GlyphOutline(cell.Id)) {
    const Edge edge{toPixels(outline.From), toPixels(outline.To)};
    MeasureEdge(edge, reach, size, nearest);
    MarkCrossings(edge, size, crossings);
  }
  // Contours are closed, so the winding is back at zero by the end of each row.
  int winding = 0;
  for (std::size_t index = 0; index < field.Pixels.size(); ++index) {
    winding += crossings[index];
    const float depth = std::sqrt(nearest[index]) / (winding != 0 ? pixelsPerEm : -pixelsPerEm) + weight;
    const float level = std::clamp((depth + kFieldOutside) / (kFieldOutside + kFieldInside), 0.0f, 1.0f);
    field.Pixels[index] = Pixel(static_cast<std::uint8_t>(std::lround(level * 255)));
  }
  return field;
}

}  // namespace platform
