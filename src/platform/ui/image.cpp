/*
 * Draws sprites, plain rectangles and masks with holes into their objects' rectangles. An image
 * first fits its sprite, then shows the part that its fill amount asks for, cutting a radial fill
 * along the hand. A mask brings its holes into its own space, paints the cells around them, and
 * then paints rounded, fading rims inside them.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <numbers>

#include "platform/render/painter.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Box Fitted(const Box& rect, Vec2 natural, Image::Fit fit) {
  if (fit == Image::Fit::Stretch) return rect;
  // For a square sprite of 50 in a rectangle of 200 by 100 the ratios are 4 and 2: Contain gives
  // 100 by 100, and Cover gives 200 by 200.
  const Vec2 ratio = rect.Size() / natural;
  const Vec2 half =
      natural * (fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2.0f;
  const Vec2 centre = rect.At(Vec2(0.5f));
  return {centre - half, centre + half};
}

// Fills what the holes leave of `rect`, cell by cell of the grid that their edges make.
void FillAround(Painter& painter, const Box& rect, const std::vector<Box>& holes, Color color) {
  const auto edges = [&](int axis) {
    std::vector<float> all{rect.Min[axis], rect.Max[axis]};
    for (const Box& hole : holes) all.insert(all.end(), {hole.Min[axis], hole.Max[axis]});
    // Holes may stick out of the rectangle; clamping keeps the cells within it.
    for (float& edge : all) edge = std::clamp(edge, rect.Min[axis], rect.Max[axis]);
    std::ranges::sort(all);
    return all;
  };
  const std::vector<float> xs = edges(0);
  const std::vector<float> ys = edges(1);
  for (std::size_t row = 1; row < ys.size(); ++row) {
    for (std::size_t column = 1; column < xs.size(); ++column) {
      const Box cell{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
      // Every hole edge inside the rectangle is a grid line, so a cell lies wholly inside or
      // outside each hole. Overlapping holes need no special care.
      const auto opens = [&cell](const Box& hole) { return !hole.Intersection(cell).Empty(); };
      if (std::ranges::none_of(holes, opens)) painter.FillBox(cell, color);
    }
  }
}

// Rounds a hole's corners and fades its rim, from the inside.
void SoftenHole(Painter& painter, const Box& hole, Color color) {
  constexpr int kSteps = 6;
  constexpr int kPoints = 4 * (kSteps + 1);
  // At most half of either side, so that the corners of a small hole do not overlap.
  const float radius = std::min({24.0f, hole.Size().x / 2, hole.Size().y / 2});
  struct Spoke {
    Vec2 Corner, Outer, Inner;
  };
  // Seven spokes per corner, 15 degrees apart, going anticlockwise from the right. Index 6 ends
  // the first corner at 90 degrees and index 7 starts the next at the same angle; joining the two
  // makes the straight edge. Index 28 wraps round to 0 and closes the ring.
  const auto spoke = [&](int index) {
    const int quarter = index / (kSteps + 1) % 4;
    const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
    const float angle = static_cast<float>(quarter * kSteps + index % (kSteps + 1)) * kPi / (2 * kSteps);
    const Vec2 reach = Vec2(std::cos(angle), std::sin(angle)) * radius;
    const Vec2 corner = hole.At(side * 0.5f + 0.5f);
    return Spoke{corner, corner - side * radius + reach, corner - side * radius + reach * 0.7f};
  };
  const Color clear = WithAlpha(color, 0);
  for (int index = 0; index < kPoints; ++index) {
    const Spoke from = spoke(index);
    const Spoke to = spoke(index + 1);
    painter.FillQuad({{{from.Outer, color}, {to.Outer, color}, {to.Inner, clear}, {from.Inner, clear}}});
    if (from.Corner == to.Corner) {
      // Fills the piece between the arc and the square corner. The last point is doubled to make a
      // triangle out of a quad.
      painter.FillQuad({{{from.Outer, color}, {to.Outer, color}, {to.Corner, color}, {to.Corner, color}}});
    }
  }
}

}  // namespace

void Image::Draw(Painter& painter) const {
  const Box rect = Owner()->Rect();
  if ((Sprite == nullptr && !Solid) || FillAmount <= 0 || rect.Empty()) return;
  const Box area = Sprite != nullptr ? Fitted(rect, Sprite->Size, Fitting) : rect;
  const auto drawPart = [&](const Box& fractions) {
    // Cover makes the area larger than the rectangle, so it is clipped first and the fractions
    // apply to what is visible.
    const Box shown = area.Intersection(rect).Part(fractions);
    if (Sprite != nullptr) {
      painter.DrawSprite(*Sprite, area,
                         {.Tint = Color, .Grey = Grey, .Sliced = Fitting == Fit::Stretch, .Shown = shown});
    } else {
      painter.FillBox(shown, Color);
    }
  };

  if (FillAmount >= 1) {
    drawPart(kUnitBox);
  } else if (FillMethod != Fill::Radial) {
    drawPart({Vec2(0), FillMethod == Fill::Horizontal ? Vec2(FillAmount, 1) : Vec2(1, FillAmount)});
  } else {
    // The half that the hand has passed is whole; the half that it is in is cut along the hand.
    const Box rightHalf{{0.5f, 0}, {1, 1}};
    const Box leftHalf{{0, 0}, {0.5f, 1}};
    if (FillAmount > 0.5f) drawPart(rightHalf);
    // Sine and cosine in this order turn clockwise from the top: the hand points to (1, 0) at 0.25
    // and to (-1, 0) at 0.75. The negated vector is passed.
    painter.SetCut(rect.At(Vec2(0.5f)), -Vec2(std::sin(2 * kPi * FillAmount), std::cos(2 * kPi * FillAmount)));
    drawPart(FillAmount > 0.5f ? leftHalf : rightHalf);
    // Otherwise the cut would still be set for whatever is drawn next.
    painter.ClearCut();
  }
}

void CutOutMask::Draw(Painter& painter) const {
  if (Owner()->Rect().Empty()) return;
  std::vector<Box> holes;
  for (const Object* hole : Holes) {
    if (!Masking || hole == nullptr || !hole->ActiveInScene()) continue;
    const Vec2 first = Owner()->ToLocal(hole->ToWorld({hole->Rect().Min, 0}));
    const Vec2 second = Owner()->ToLocal(hole->ToWorld({hole->Rect().Max, 0}));
    // The corners can change places when the hole is turned against the mask.
    const Box box{glm::min(first, second), glm::max(first, second)};
    if (!box.Empty()) holes.push_back(box);
  }
  FillAround(painter, Owner()->Rect(), holes, Color);
  for (const Box& hole : holes) SoftenHole(painter, hole, Color);
}

}  // namespace platform
