/*
 * Keeps a list of placed sprites, sorts it at creation and draws those that touch the view. Each
 * piece's box is worked out when it is added, so drawing only has to compare. A piece added after
 * the sort is drawn last, whatever its height.
 */
#include "farm/scenery/sprite_scatter.h"

#include <algorithm>

#include "platform/render/painter.h"

namespace game {

void SpriteScatter::Add(const Sprite* sprite, Vec2 at, Vec2 scale, platform::Color tint) {
  if (!sprite) return;
  const Box bounds = sprite->Bounds();
  pieces_.push_back({sprite, at, {at + bounds.Min * scale, at + bounds.Max * scale}, tint});
  painted_ = {};
}

void SpriteScatter::OnCreate() {
  std::ranges::stable_sort(pieces_, std::greater{}, [](const Piece& piece) { return piece.At.y; });
  painted_ = {};
}

void SpriteScatter::Draw(Painter& painter) const {
  if (painter.DrawAgainOrKeep(painted_)) return;
  // The object is upright on the screen, so the view is a rectangle in its space too.
  const Vec2 origin = painter.ToPixels(Owner()->Position());
  const Vec2 low = -origin / painter.PixelsPerWorldUnit();
  const Vec2 high = (ScreenSize() - origin) / painter.PixelsPerWorldUnit();
  for (const Piece& piece : pieces_) {
    // A mirrored piece has its box's ends swapped, for example from 11 to 8, so they are put in
    // order for the comparison. The piece is drawn with the box as it was.
    const Vec2 min = glm::min(piece.Area.Min, piece.Area.Max), max = glm::max(piece.Area.Min, piece.Area.Max);
    if (max.x < low.x || min.x > high.x || max.y < low.y || min.y > high.y) continue;
    painter.DrawSprite(*piece.Picture, piece.Area, {.Tint = piece.Tint});
  }
}

}  // namespace game
