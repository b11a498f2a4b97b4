#pragma once

#include <string>
#include <string_view>

#include "farm/farm_item.h"
#include "farm/farm_space.h"
#include "farm/item_templates.h"
#include "farm/store_item.h"

// What every item on the farm's grid is made of. A template begins with the frame, then adds its pictures below Body
// and its producer to the root:
//
//   RegisterItemTemplate("Hive", [](Object* root, const StoreItem& entry) {
//     const ItemFrame frame = BuildItemFrame(root, entry, "bee_hive_1");
//     AddTapBox(frame.Body, {160, 200});
//     root->Add<FarmItemBeeHive>();
//   });
namespace game::scenes {

struct ItemFrame {
  FarmItem* Item;
  // A billboard at the middle of the footprint, which draws the field picture and is lifted when the item is moved.
  // What is below it is drawn in the order of the tree, and sorts against other items as one.
  Object* Body;
  // A billboard at the same place on the front layer, which is never lifted. Panels belong on a canvas below it.
  Object* Front;
};

// The footprint with its collider, overlay and glow, the item menu and the name bubble, which hangs `height` above the
// footprint's middle. With "" for a sprite the field picture is empty.
ItemFrame BuildItemFrame(Object* root, const StoreItem& entry, std::string_view fieldSprite, float height = 200);

// A building that the scene places, with the middle of its footprint at these grid coordinates. It has no entry and no
// menu; a tap raises its item's ClickEvent. It has a tap box that fits its sprite, and no producer yet.
ItemFrame BuildFixedItem(Object* parent, std::string name, Vec2 gridCenter, Vec2 gridSize, std::string_view sprite);

// Lets the pointer hit an upright picture that stands on a billboard's origin.
void AddTapBox(Object* billboard, Vec2 size);
// The same for the solid middle of a sprite.
void AddTapBox(Object* billboard, const Sprite& sprite);

// A child that faces the camera, at a place in its parent's space. The parent must not be turned.
Object* Billboard(Object* parent, std::string name, Vec3 at = Vec3(0));
// A picture on a billboard.
SpriteRenderer* AddSprite(Object* billboard, std::string_view sprite, Vec2 at = {0, 0});

}  // namespace game::scenes
