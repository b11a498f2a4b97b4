#pragma once

#include "core/prelude.h"

namespace game {
class formDialog;
class formError;
struct GameConfig;
}  // namespace game

namespace game::scenes {

// Registers the scenes "start", which makes the main object, "splash", "terms", "loading", "mainmenu", "intro" and
// "credits", and the standard forms.
void RegisterCore(const GameConfig& config);

// Inactive dialogs for a screen canvas. The story box covers the lowest 230 units, and its portrait the left 330 of
// the middle 1024 up to a height of 400.
formDialog* BuildStoryBox(Object* canvas);
formError* BuildErrorForm(Object* canvas);

}  // namespace game::scenes
