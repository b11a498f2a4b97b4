#pragma once

#include <string_view>

#include "core/player_save_data.h"
#include "tour/tour.h"

// Games at some point of their course, made without playing them.
namespace game::tour {

inline constexpr int kTopLevel = 22;
inline constexpr int kStoryLines = 37;

// Goes to the main menu and makes the player's record that of a game at this level, with its story told, its quests
// released and a farm of everything unlocked so far.
PlayerSaveData& StageGame(Walk& walk, int level);
// Makes the story stand after that line.
void TellStoryUpTo(int line);
// Puts the farm's camera over a cell.
void LookAt(Vec2 cell, float zoom);

}  // namespace game::tour
