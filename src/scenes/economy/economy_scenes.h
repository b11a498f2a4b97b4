#pragma once

#include "core/prelude.h"

namespace game {
class Farm;
class FarmWindmill;
}  // namespace game

namespace game::scenes {

// Each of these sets the farm's fields for what it builds.

// The store panel and the barn indicator, on a screen canvas, over the heads-up display.
void BuildStore(Farm* farm, Object* canvas);
void BuildBarnIndicator(Farm* farm, Object* canvas);
// Inactive dialogs for a screen canvas.
void BuildStorageDialog(Farm* farm, Object* canvas);
void BuildUpgradeDialog(Farm* farm, Object* canvas);

// The four barns with the upgrade's burst, on an object that faces the farm's camera and stands on the ground.
void BuildBarnPictures(Object* billboard);
// The mill's producer on an item's object, and its picture, sails and panel on that item's billboard.
FarmWindmill* BuildMill(Farm* farm, Object* item, Object* billboard);

// The template "Prefabs/formShop".
void RegisterEconomy();

}  // namespace game::scenes
