#pragma once

namespace game::scenes {

// "Tab".
void RegisterCellTemplate();
// The debris of what a cell breaks, and the whirlwind "Furacao".
void RegisterBoardEffects();

}  // namespace game::scenes
