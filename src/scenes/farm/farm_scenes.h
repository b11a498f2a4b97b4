#pragma once

#include "core/prelude.h"

namespace game {
class Farm;
}

namespace game::scenes {

// The scene "farm", the templates of paths and decorations, and the effects of dropping and harvesting.
void RegisterFarm();

// The parts of the scene and of its templates. `world` is the farm controller's object.

// The meadow, roads, fence and woods.
void BuildLandscape(Object* world);
// The pond, and the trees, bushes and things that lie about in the clearing.
void BuildProps(Object* world);
// Clouds, their shadows, birds and butterflies.
void BuildSky(Object* world);
void BuildFarmer(Object* world);
// The remove and speed-up dialogs, on a screen canvas.
void BuildItemDialogs(Farm* farm, Object* canvas);
void RegisterOrnaments();
void RegisterFarmEffects();

// Takes a rectangle of cells for good, given by its middle and its size in grid coordinates. It returns an object at
// that middle.
Object* ReserveCells(Object* world, std::string name, Vec2 center, Vec2 size);

}  // namespace game::scenes
