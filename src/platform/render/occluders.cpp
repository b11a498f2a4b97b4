/*
 * Walks a pass from its last batch to its first and collects the quads that may hide others, as
 * triangle indices into the list's existing vertices. Consecutive quads of one texture share a
 * run, which keeps the order while sparing texture changes.
 */
#include "platform/render/occluders.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool HidesWhatIsUnder(const Quad& quad) {
  const auto plain = [](const Vertex& corner) {
    return corner.Tint.a == 255 && corner.Gain == 1 && corner.Offset == 0;
  };
  if (!std::ranges::all_of(quad, plain)) return false;
  // The cross products of successive corners add up to twice the signed area, whichever way the
  // quad is turned or mirrored. An upright sprite of 100 by 80 pixels just reaches the limit of
  // 8000.
  float doubled = 0;
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    const Vec2 from = quad[corner].Position;
    const Vec2 to = quad[(corner + 1) % quad.size()].Position;
    doubled += from.x * to.y - to.x * from.y;
  }
  return std::abs(doubled) / 2 >= Occluders::kLeastArea;
}

}  // namespace

void Occluders::Find(const DrawList& list, const DrawList::Pass& pass) {
  Indices.clear();
  Runs.clear();
  const std::span<const int> mayHide = list.MayHide();
  for (int next = pass.FirstBatch + pass.BatchCount - 1; next >= pass.FirstBatch; --next) {
    const DrawList::Batch& batch = list.Batches()[next];
    const DrawState& state = batch.State;
    if (state.Texture == nullptr || state.Material != nullptr || !state.Blended) continue;
    // Nearest first.
    const auto first = std::ranges::lower_bound(mayHide, batch.FirstQuad);
    const auto last = std::ranges::lower_bound(first, mayHide.end(), batch.FirstQuad + batch.QuadCount);
    for (auto at = last; at != first;) {
      const int index = *--at;
      if (!HidesWhatIsUnder(list.Quads()[index])) continue;
      // Only the latest run may be extended. Joining an earlier one of the same texture would
      // break the order.
      if (Runs.empty() || Runs.back().Texture != state.Texture) {
        Runs.push_back({state.Texture, static_cast<int>(Indices.size()), 0});
      }
      const auto corners = TriangleCorners(static_cast<std::uint32_t>(4 * index));
      Indices.insert(Indices.end(), corners.begin(), corners.end());
      Runs.back().IndexCount += static_cast<int>(corners.size());
    }
  }
}

}  // namespace platform
