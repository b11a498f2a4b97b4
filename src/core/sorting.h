#pragma once

// Who covers whom. One camera, which belongs to the main object, draws the layer "UIGlobal" for the whole run.
namespace game {

namespace camera_depth {
inline constexpr float kClear = -10;
inline constexpr float kFarm = -4;
inline constexpr float kFarmFront = -3;
inline constexpr float kLevelBackground = -2;
// It rises to 1 while a power-up is aimed.
inline constexpr float kBoard = -1;
inline constexpr float kInterface = 0;
}  // namespace camera_depth

// Sorting orders on the layer "UIGlobal".
namespace sorting {
inline constexpr int kScenery = -3000;
inline constexpr int kHud = -2000;
// The darkening of the in-level help, which lies below the board pieces that are lifted into this layer.
inline constexpr int kHelpMask = -1000;
inline constexpr int kSceneDialogs = 2000;
inline constexpr int kMainDialogs = 3000;
inline constexpr int kRewards = 4000;
inline constexpr int kLoading = 5000;
inline constexpr int kCursor = 6000;
}  // namespace sorting

// Sorting orders on the layer "Board".
namespace board_sorting {
// The help of the power-up being aimed, drawn with the board since the board is then in front of the interface.
inline constexpr int kPowerUpHelp = 5000;
}  // namespace board_sorting

}  // namespace game
