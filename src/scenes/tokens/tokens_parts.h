#pragma once

namespace game::scenes {

// The bursts of particles that matches, explosions and breaking things leave on the board.
void RegisterTokenEffects();

}  // namespace game::scenes
