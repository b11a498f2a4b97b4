#pragma once

#include <string_view>

#include "core/prelude.h"

// The farm's ground is the x-z plane, with y up. Its pictures are billboards: objects turned like the camera, in which
// x runs to the right of the screen and y up it.
namespace game {

inline constexpr float kFarmCellSize = 32;
inline constexpr Vec3 kBillboardAngles{30, 45, 0};

namespace farm_layer {
// What the farm camera draws and the pointer picks.
inline constexpr std::string_view kWorld = "Farm";
// The ground that the pointer's cell is found on.
inline constexpr std::string_view kGrid = "Grid";
// Menus, panels and tools that float over the farm, drawn by the front camera.
inline constexpr std::string_view kFront = "FarmFront";
}  // namespace farm_layer

// Sorting orders in the farm's world. Whatever stands upright has 0, and is drawn from far to near.
namespace farm_order {
inline constexpr int kMeadow = -600;
inline constexpr int kRoads = -500;
// What lies below here never changes by itself, so it can all be kept as one picture: the pond's water ends that.
inline constexpr int kGlow = -440;
inline constexpr int kPlots = -430;
inline constexpr int kPond = -400;
inline constexpr int kPaths = -300;
inline constexpr int kCloudShadows = 8000;
inline constexpr int kOverlay = 9000;
inline constexpr int kLifted = 10000;
inline constexpr int kEffects = 11000;
inline constexpr int kSky = 12000;
}  // namespace farm_order

// The step along the ground that looks like this step on the screen, both in units.
inline Vec3 GroundStep(Vec2 screen) {
  constexpr float kHalfRoot2 = 0.70710678f;
  return Vec3(screen.x + 2 * screen.y, 0, 2 * screen.y - screen.x) * kHalfRoot2;
}

}  // namespace game
