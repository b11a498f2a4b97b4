#pragma once

#include "core/prelude.h"

namespace game {
class Main;
class MainMenu;
}  // namespace game

namespace game::scenes {

// Registers the scene "crosspromotion" and the templates "Avatar" and "formRate".
void RegisterServices();

// Adds the clients, the cloud save and the rate prompt to the main object, whose canvas must exist.
void BuildServices(Main* main);
// Adds the dialog that waits for the browser, and the more-games banner if the configuration has one.
void BuildMenuServices(MainMenu* menu, Object* dialogCanvas);

void BuildPromotionScene(Object* root);
void BuildPromotionTile(Object* root);

}  // namespace game::scenes
