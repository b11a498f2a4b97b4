#pragma once

#include "core/prelude.h"

namespace game {
class LevelUI;
}

// The pieces that the level screen is put together from. Each fills in its fields of the screen.
namespace game::scenes {

inline constexpr float kColumnWidth = 230;

// The limits, coins, goals and buttons, in a column as high as the screen. It returns the options button.
Object* BuildLevelColumn(LevelUI* screen, Object* column);
// The start title and the notice of a shuffle.
void BuildLevelTitles(LevelUI* screen, Object* canvas);
// The menu, the two offers and the power-up purchase.
void BuildLevelDialogs(LevelUI* screen, Object* canvas);
void BuildCompletedForm(LevelUI* screen, Object* canvas);
// The help with its darkening and its bubbles, and the hint arrows.
void BuildLevelHelp(LevelUI* screen, Object* dialogCanvas, Object* optionsButton);

void RegisterGoalRow();
void RegisterPopups();

}  // namespace game::scenes
