#pragma once

#include <glm/mat3x2.hpp>
#include <glm/mat4x2.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace platform {

class Distortion;

// How a sprite is laid into an area.
struct SpriteStyle {
  Color Tint = kWhite;
  // It adds light even if its graphic does not.
  bool Additive = false;
  bool Grey = false;
  // Keeps the sprite's border at its size.
  bool Sliced = false;
  // Only what lies in here is drawn.
  std::optional<Box> Shown;
};

struct ColoredPoint {
  Vec2 At;
  Color Tint;
};

// What a graphic drew, kept so that it can be drawn again for the cost of a copy while the painter stands as it did.
struct PaintedQuads {
  struct Placed {
    DrawState State;
    Quad Corners;
    bool MayHide;
  };
  // How the painter stood when they were drawn: the graphic's space, fade and clip, on a screen of that size.
  struct Standing {
    glm::mat3x2 ToPixels;
    float Alpha;
    bool Additive;
    Box Clip;
    glm::ivec2 Screen;

    bool operator==(const Standing&) const = default;
  };

  std::vector<Placed> Quads;
  // Empty while nothing is kept.
  std::optional<Standing> DrawnAs;
};

// What a graphic draws with. It takes points in the graphic's own space, and culls, clips and batches what is drawn.
// Clipping is done to the geometry, so that masks cost no draw calls.
class Painter {
 public:
  Painter(DrawList& list, const glm::mat4x2& worldToPixels, const Distortion* distortion);

  // Readies it for the next graphic. The clip is in pixels.
  void Begin(const glm::mat4& localToWorld, float alpha, bool additive, const Box& clip);

  Vec2 ToPixels(Vec3 world) const { return worldToPixels_ * glm::vec4(world, 1); }
  float PixelsPerWorldUnit() const;
  // Replaces the graphic's own space by another one, given as its axes and origin in pixels.
  void SetSpace(const glm::mat3x2& toPixels) { toPixels_ = toPixels; }
  // Until the next call, keeps only what lies to the right of the line through `point` along `direction`.
  void SetCut(Vec2 point, Vec2 direction);
  void ClearCut() { cut_.reset(); }
  // Whether any of that area could show.
  bool Sees(const Box& area) const;
  // For a graphic whose picture depends on nothing but the painter and its own data, which `kept` must be emptied
  // whenever that changes. If `kept` holds what it drew as the painter stands now, draws that again and returns true.
  // Otherwise keeps in it what the graphic draws from here on.
  bool DrawAgainOrKeep(PaintedQuads& kept);

  void DrawSprite(const Sprite& sprite, const Box& area, const SpriteStyle& style);
  void FillBox(const Box& area, Color color);
  // A convex four-sided shape, shaded from corner to corner.
  void FillQuad(const std::array<ColoredPoint, 4>& corners);
  // The glyph is grown by `outline` ems on every side.
  void DrawGlyph(GlyphId glyph, Vec2 origin, float size, Color color, float outline = 0);
  // Takes corners that are already in pixels.
  void DrawQuad(const DrawState& state, const Quad& quad);
  // A colour as a vertex holds it, faded and made additive as the graphic is.
  Pixel Premultiplied(Color color) const;

 private:
  // Keeps the points where dot(Normal, point) >= Distance.
  struct HalfPlane {
    Vec2 Normal;
    float Distance;
  };

  Vec2 Map(Vec2 local) const { return toPixels_[0] * local.x + toPixels_[1] * local.y + toPixels_[2]; }
  Quad MakeQuad(const Box& area, const Box& uv, const Vertex& look) const;
  void DrawSlice(const Sprite& sprite, const Box& slice, const Box& area, const SpriteStyle& style);
  // On this screen.
  int CopiesOf(const Texture& texture) const;
  // The smallest copy of the texture that still has a texel for each pixel, where `texels` of it are laid into `area`.
  int CopyFor(const Texture& texture, Vec2 texels, const Box& area) const;
  // A quad that `mayHide` is of a sprite that is solid enough to hide what lies under it.
  void Place(const DrawState& state, const Quad& quad, bool mayHide);
  void DrawClipped(const DrawState& state, const Quad& quad, bool mayHide);
  void Emit(const DrawState& state, const Quad& quad, bool mayHide);

  DrawList& list_;
  glm::mat4x2 worldToPixels_;
  const Distortion* distortion_;
  glm::mat3x2 toPixels_{1};
  float alpha_ = 1;
  bool additive_ = false;
  Box clip_;
  std::optional<HalfPlane> cut_;
  PaintedQuads* keeping_ = nullptr;
};

}  // namespace platform
