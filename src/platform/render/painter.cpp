/*
 * Turns sprites, fills and glyphs from a graphic's own space into quads in pixels and adds them to
 * a draw list. Begin sets the space, fade and clip that the calls after it share. The drawing
 * methods work out corners, colours and texture coordinates, and Place then drops a quad outside
 * the clip, cuts one that crosses it and leaves the rest whole. Emit passes the outcome to the
 * list or the distortion, and records it if the graphic's picture is being kept. A kept picture
 * skips these steps when it is drawn again.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/render/distortion.h"
#include "platform/render/occluders.h"

namespace platform {
namespace {

// A plain colour that covers more pixels than this gets a draw call of its own, which samples no texture.
constexpr float kLargeFill = 150'000;
// A copy is taken from twice its number of texels per pixel: this many, squared, for copies 0 to 3.
constexpr float kSquaredTexelsPerPixelOfCopy[] = {0, 4, 16, 64};
// In pixels. Larger glyphs get no harder edge than this, or the steps of their eight-bit fields would show.
constexpr float kSharpestEm = 130;

Box BoundsOf(const Quad& quad) {
  return {glm::min(glm::min(quad[0].Position, quad[1].Position), glm::min(quad[2].Position, quad[3].Position)),
          glm::max(glm::max(quad[0].Position, quad[1].Position), glm::max(quad[2].Position, quad[3].Position))};
}

// Where `part` lies in `whole`, as fractions.
Box FractionsOf(const Box& part, const Box& whole) {
  return {(part.Min - whole.Min) / whole.Size(), (part.Max - whole.Min) / whole.Size()};
}

}  // namespace

Painter::Painter(DrawList& list, const glm::mat4x2& worldToPixels, const Distortion* distortion)
    : list_(list), worldToPixels_(worldToPixels), distortion_(distortion) {}

// A graphic's own points are flat, so the column for its z axis is left out. Recording for the
// graphic before ends here, but a cut stays in force until ClearCut.
void Painter::Begin(const glm::mat4& localToWorld, float alpha, bool additive, const Box& clip) {
  toPixels_ = {worldToPixels_ * localToWorld[0], worldToPixels_ * localToWorld[1], worldToPixels_ * localToWorld[3]};
  alpha_ = alpha;
  additive_ = additive;
  clip_ = clip;
  keeping_ = nullptr;
}

float Painter::PixelsPerWorldUnit() const {
  // This is the length of the row that yields the pixel's y. Under an even scale it stays the same
  // however the view is turned.
  return glm::length(Vec3(worldToPixels_[0].y, worldToPixels_[1].y, worldToPixels_[2].y));
}

void Painter::SetCut(Vec2 point, Vec2 direction) {
  const Vec2 origin = Map(point);
  const Vec2 along = Map(point + direction) - origin;
  Vec2 normal(along.y, -along.x);
  // In a mirrored space the right-hand side lands on the other side of the line. Mapping a point
  // on the right tells which way the normal must face. The cut is held in pixels, so a later
  // change of space does not move it.
  if (glm::dot(normal, Map(point + Vec2(direction.y, -direction.x)) - origin) < 0) normal = -normal;
  cut_ = {normal, glm::dot(normal, origin)};
}

bool Painter::DrawAgainOrKeep(PaintedQuads& kept) {
  // A cut or a distortion would have to be kept too.
  if (cut_ || distortion_ != nullptr) {
    kept = {};
    return false;
  }
  const PaintedQuads::Standing standing{toPixels_, alpha_, additive_, clip_, list_.ScreenSize()};
  // The comparison is exact, so the slightest movement or fade draws the picture afresh. An empty
  // DrawnAs matches nothing. Kept quads are clipped already and can go straight to the list.
  if (kept.DrawnAs == standing) {
    for (const PaintedQuads::Placed& placed : kept.Quads) list_.Add(placed.State, placed.Corners, placed.MayHide);
    return true;
  }
  kept.Quads.clear();
  kept.DrawnAs = standing;
  // The painter holds on to this pointer until the next Begin, so `kept` must live and stay in
  // place until then.
  keeping_ = &kept;
  return false;
}

bool Painter::Sees(const Box& area) const {
  const Vec2 centre = Map(area.At(Vec2(0.5f)));
  // Half the size of the upright box around the mapped area. An area of 100 by 40, doubled and
  // turned by a quarter, reaches 40 pixels sideways and 100 up and down. For other angles the box
  // is larger than the area, so the answer may be true when nothing shows.
  const Vec2 reach = (glm::abs(toPixels_[0] * area.Size().x) + glm::abs(toPixels_[1] * area.Size().y)) * 0.5f;
  return !clip_.Intersection({centre - reach, centre + reach}).Empty();
}

Pixel Painter::Premultiplied(Color color) const {
  color = glm::clamp(color, 0.0f, 1.0f);
  // Colour is scaled by alpha here, and an additive one keeps its light but gets an alpha of 0.
  // Adding a half rounds to the nearest: (1, 0.5, 0, 0.5) without further fade becomes (128, 64,
  // 0, 128).
  const float alpha = color.a * alpha_ * 255;
  return Pixel(Color(Vec3(color) * alpha, additive_ ? 0 : alpha) + 0.5f);
}

Quad Painter::MakeQuad(const Box& area, const Box& uv, const Vertex& look) const {
  const Vec2 corner = Map(area.Min);
  const Vec2 right = toPixels_[0] * area.Size().x;
  const Vec2 up = toPixels_[1] * area.Size().y;
  const auto at = [&look](Vec2 position, Vec2 texel) {
    return Vertex{position, texel, look.Tint, look.Page, look.Gain, look.Offset, look.Grey};
  };
  return {at(corner, uv.Min), at(corner + right, {uv.Max.x, uv.Min.y}), at(corner + right + up, uv.Max),
          at(corner + up, {uv.Min.x, uv.Max.y})};
}

void Painter::DrawSprite(const Sprite& sprite, const Box& area, const SpriteStyle& style) {
  if (style.Tint.a <= 0 || !Sees(area)) return;
  if (!style.Sliced || sprite.Border == glm::vec4(0)) {
    DrawSlice(sprite, kUnitBox, area, style);
    return;
  }
  const Vec2 low(sprite.Border.x, sprite.Border.y);
  const Vec2 high(sprite.Border.z, sprite.Border.w);
  // Where there is no room for the whole border it shrinks evenly, so that round corners stay round.
  const Vec2 room = glm::abs(area.Size()) / glm::max(low + high, 1e-3f);
  // The sign carries a mirrored area through to its borders. With borders of 20 on both sides and
  // an area 30 wide, the scale is 0.75: each border takes 15 and the middle column has no width,
  // so DrawSlice skips it.
  const Vec2 scale = glm::sign(area.Size()) * std::min({1.0f, room.x, room.y});
  const Vec2 slices[] = {Vec2(0), low / sprite.Size, 1.0f - high / sprite.Size, Vec2(1)};
  const Vec2 edges[] = {area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* grid) {
        return Box{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      // A border that takes the whole side leaves a middle of no width, which still has to be stretched.
      Box slice = cell(slices);
      slice.Max = glm::max(slice.Max, slice.Min + Vec2(column == 1, row == 1) * 1e-4f);
      DrawSlice(sprite, slice, cell(edges), style);
    }
  }
}

void Painter::DrawSlice(const Sprite& sprite, const Box& slice, const Box& area, const SpriteStyle& style) {
  // A mirrored area has a negative size and must pass, so only a size of exactly zero is refused.
  // FractionsOf divides by that size further down.
  if (slice.Empty() || area.Min.x == area.Max.x || area.Min.y == area.Max.y) return;
  // The visible part is worked out in fractions of the sprite, then carried over to both the area
  // and the texture. If the trim spans 0.25 to 0.75 of the width, an area 200 wide is painted from
  // 50 to 150.
  Box inked = slice.Intersection(sprite.Trim);
  if (style.Shown) inked = inked.Intersection(slice.Part(FractionsOf(*style.Shown, area)));
  if (inked.Empty()) return;

  Vertex look{{}, {}, Premultiplied(style.Tint), static_cast<float>(sprite.Page), 1, 0, style.Grey ? 1.0f : 0.0f};
  if (style.Additive) look.Tint.a = 0;
  const Texture* texture = sprite.Texture.get();
  // Such a sprite replaces whatever is under it, so it is drawn without blending.
  const bool covers = sprite.Opaque() && look.Tint.a == 255 && texture->From != Texture::Source::Atlas;
  // The texture's Uv holds only the trimmed part of the sprite.
  const Vec2 texels = glm::abs(sprite.Uv.Size() / sprite.Trim.Size() * slice.Size()) * Vec2(texture->Size);
  const PlaceOfCopy place = PlaceCopy(*texture, sprite.Page, CopyFor(*texture, texels, area), CopiesOf(*texture));
  look.Page = static_cast<float>(place.Layer);
  const Box uv = sprite.Uv.Part(FractionsOf(inked, sprite.Trim));
  // Its solid share holds for the whole sprite only.
  const bool whole = slice == kUnitBox && !style.Shown;
  Place({texture, nullptr, !covers},
        MakeQuad(area.Part(FractionsOf(inked, slice)),
                 {place.Corner + uv.Min * place.Side, place.Corner + uv.Max * place.Side}, look),
        whole && sprite.Solid >= Occluders::kLeastSolidShare);
}

int Painter::CopiesOf(const Texture& texture) const { return platform::CopiesOf(texture, list_.ScreenSize().y); }

int Painter::CopyFor(const Texture& texture, Vec2 texels, const Box& area) const {
  const float scale = static_cast<float>(TexelsPerUnit(texture, list_.ScreenSize().y));
  // Squared, to spare the roots.
  const Vec2 pixels(glm::dot(toPixels_[0], toPixels_[0]) * area.Size().x * area.Size().x,
                    glm::dot(toPixels_[1], toPixels_[1]) * area.Size().y * area.Size().y);
  const Vec2 texelsOnScreen = texels * texels * scale * scale;
  const float squaredTexelsPerPixel = std::max(texelsOnScreen.x / pixels.x, texelsOnScreen.y / pixels.y);
  // The comparison is also false for a sprite that covers no pixels.
  const int smallest = CopiesOf(texture) - 1;
  int copy = 0;
  while (copy < smallest && squaredTexelsPerPixel >= kSquaredTexelsPerPixelOfCopy[copy + 1]) ++copy;
  return copy;
}

void Painter::FillBox(const Box& area, Color color) {
  FillQuad(
      {{{area.Min, color}, {{area.Max.x, area.Min.y}, color}, {area.Max, color}, {{area.Min.x, area.Max.y}, color}}});
}

void Painter::FillQuad(const std::array<ColoredPoint, 4>& corners) {
  Quad quad;
  std::ranges::transform(corners, quad.begin(), [this](const ColoredPoint& corner) {
    // A gain of 0 cancels what is sampled and an offset of 1 stands in for it, so the fill looks
    // the same with any texture.
    return Vertex{Map(corner.At), Vec2(0), Premultiplied(corner.Tint), 0, 0, 1};
  });
  const Vec2 extent = BoundsOf(quad).Size();
  const DrawState* last = list_.LastState();
  if (extent.x * extent.y > kLargeFill) {
    DrawQuad({}, quad);
  } else {
    // Because the texture does not matter, a small fill can take over the state of what was drawn
    // last and join its batch. Blending is required, since the fill may be see-through, and a
    // material's shader is avoided.
    DrawQuad(last != nullptr && last->Blended && last->Material == nullptr ? *last : DrawState{InterfaceTexture()},
             quad);
  }
}

void Painter::DrawGlyph(GlyphId glyph, Vec2 origin, float size, Color color, float outline) {
  const Texture* texture = InterfaceTexture();
  const float pixelsPerEm = std::min(size * (glm::length(toPixels_[0]) + glm::length(toPixels_[1])) / 2, kSharpestEm);
  if (texture == nullptr || pixelsPerEm < 3 || color.a <= 0) return;
  const GlyphCell* cell = list_.Glyphs.Find(glyph);
  if (cell == nullptr) return;

  // The field must have faded out by the edge of the cell. What lies further out than it needs is not drawn.
  const float fringe = 0.6f / pixelsPerEm;
  outline = std::min(outline, kFieldOutside - fringe);
  const float spare = kFieldOutside - outline - fringe;
  const Box inked{cell->Area.Min + spare, cell->Area.Max - spare};
  const Vec2 page = texture->Size;
  // The vertical coordinates are swapped: the lower edge of the area goes with the cell's far row.
  const Box uv{Vec2(cell->Corner.x, cell->Corner.y + cell->Size.y) / page,
               Vec2(cell->Corner.x + cell->Size.x, cell->Corner.y) / page};
  // Glyph pages come after all the layers that the texture's own copies take. Gain turns the field
  // into a distance in pixels, and the offset puts a value of one half on the outlined edge. A
  // quarter of a pixel inside that edge gives 0.75.
  const Vertex look{{},
                    {},
                    Premultiplied(color),
                    static_cast<float>(LayersOf(*texture, CopiesOf(*texture)) + cell->Page),
                    (kFieldOutside + kFieldInside) * pixelsPerEm,
                    0.5f - (kFieldOutside - outline) * pixelsPerEm};
  DrawQuad({texture}, MakeQuad({origin + inked.Min * size, origin + inked.Max * size},
                               uv.Part(FractionsOf(inked, cell->Area)), look));
}

void Painter::DrawQuad(const DrawState& state, const Quad& quad) { Place(state, quad, false); }

void Painter::Place(const DrawState& state, const Quad& quad, bool mayHide) {
  const Box bounds = BoundsOf(quad);
  const Box visible = bounds.Intersection(clip_);
  if (visible.Empty()) return;
  // The bounds come through the intersection unchanged when the quad lies wholly inside the clip,
  // which spares it the cutting.
  if (cut_ || visible.Min != bounds.Min || visible.Max != bounds.Max) {
    DrawClipped(state, quad, mayHide);
  } else {
    Emit(state, quad, mayHide);
  }
}

void Painter::DrawClipped(const DrawState& state, const Quad& quad, bool mayHide) {
  // Five cuts add five corners to a convex shape; a crossed one may gain more.
  constexpr int kMostCorners = 32;
  std::array<Vertex, kMostCorners> buffers[2];
  Vertex* corners = buffers[0].data();
  Vertex* kept = buffers[1].data();
  std::ranges::copy(quad, corners);
  int count = 4;
  // Cuts the shape by one plane, reading from one buffer and writing to the other, which then
  // change places. A corner on the line counts as inside and makes no crossing, so it is not added
  // twice. Depths of 3 and -1 put the new corner 0.75 of the way along.
  const auto cutBy = [&](const HalfPlane& plane) {
    int keptCount = 0;
    for (int index = 0; index < count; ++index) {
      const Vertex& from = corners[index];
      const Vertex& to = corners[index + 1 < count ? index + 1 : 0];
      const float fromDepth = glm::dot(plane.Normal, from.Position) - plane.Distance;
      const float toDepth = glm::dot(plane.Normal, to.Position) - plane.Distance;
      if (fromDepth >= 0) kept[keptCount++] = from;
      if (fromDepth * toDepth < 0) kept[keptCount++] = Vertex::Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    std::swap(corners, kept);
    count = keptCount;
  };
  cutBy({{1, 0}, clip_.Min.x});
  cutBy({{0, 1}, clip_.Min.y});
  cutBy({{-1, 0}, -clip_.Max.x});
  cutBy({{0, -1}, -clip_.Max.y});
  if (cut_) cutBy(*cut_);
  // Fans out from the first corner, two triangles to a quad. Five corners give 0, 1, 2, 3 and then
  // 0, 3, 4, 4, the last one repeated to fill the quad. Fewer than three give nothing.
  for (int index = 1; index + 1 < count; index += 2) {
    Emit(state, {corners[0], corners[index], corners[index + 1], corners[std::min(index + 2, count - 1)]}, mayHide);
  }
}

void Painter::Emit(const DrawState& state, const Quad& quad, bool mayHide) {
  if (distortion_ != nullptr) {
    distortion_->Add(list_, state, quad);
  } else {
    list_.Add(state, quad, mayHide);
  }
  // What is recorded has been clipped already. A distorted quad never gets here with a record
  // open, because DrawAgainOrKeep refuses to keep those.
  if (keeping_ != nullptr) keeping_->Quads.push_back({state, quad, mayHide});
}

}  // namespace platform
