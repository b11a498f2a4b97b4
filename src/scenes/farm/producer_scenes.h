#pragma once

#include "scenes/farm/item_frame.h"

namespace game {
class Farm;
}  // namespace game

namespace game::scenes {

// The item templates of crops, flowers and trees; of the pens, with the grain that animals are fed; and of the hive.
void RegisterPlants();
void RegisterPens();
void RegisterHive();

// The bucket, the sickle, the basket and the food tool, which all items share.
void BuildFarmTools(Farm* farm);

// What the producers' templates share.

struct ProgressPanel {
  // It starts hidden. Its scale is free for tweens.
  Object* Root;
  // The paper, which keeps its size on the screen.
  Object* Card;
  Text* Title;
  // The bar's parent holds the time too.
  Image* Bar;
  Text* Time;
};
// A card that floats over an item, standing on `at`.
ProgressPanel BuildProgressPanel(const ItemFrame& frame, Vec2 at, Vec2 size = {220, 92});
// Glints over something that is ready to be taken. They wait to be played.
ParticleSystem* BuildSparkle(Object* body, Vec2 at, Vec2 area);
const StoreItem* EntryNamed(std::string_view name);

}  // namespace game::scenes
