#pragma once

namespace game {

struct GameConfig;

// Registers every scene and template with the running engine and asks for the first scene.
void StartGame(const GameConfig& config);

}  // namespace game
