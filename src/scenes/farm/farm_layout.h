#pragma once

#include "core/prelude.h"
#include "farm/farm_space.h"

// Where things stand on the farm, in grid coordinates: x runs to the screen's upper right, and y to its upper left.
namespace game::scenes::farm_layout {

inline constexpr Vec3 kGridOrigin{5600, 0, 3840};
inline constexpr int kGridCells = 176;
// The fenced clearing reaches from here to there on both axes. Beyond it are the woods.
inline constexpr float kClearingNear = 14;
inline constexpr float kClearingFar = 158;

// The lane runs along x from the woods past the buildings, and a track crosses it.
inline constexpr float kLaneRow = 102;
inline constexpr float kTrackColumn = 122;

inline constexpr Vec2 kHouse{62, 113};
inline constexpr Vec2 kBarn{82, 113};
inline constexpr Vec2 kFarmer{92, 108};
inline constexpr Vec2 kOrderBoard{99, 91};
inline constexpr Vec2 kWell{88, 73};
inline constexpr Vec2 kMill{105, 74};
inline constexpr Vec2 kPond{53, 87};

inline Vec3 WorldAt(Vec2 grid) { return kGridOrigin + Vec3(grid.x, 0, grid.y) * kFarmCellSize; }

}  // namespace game::scenes::farm_layout
