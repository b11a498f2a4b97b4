#pragma once

#include "core/player_save_data.h"

namespace game {

// A record as large as a finished game's, made up from the catalogue of the running game: a hundred orders, a hundred
// quests, a stocked barn, and three hundred items of every kind, packed so closely that they overlap.
PlayerSaveData LateGame(int eachAtMost = 300);

}  // namespace game
