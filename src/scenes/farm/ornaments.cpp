/*
 * Each builder puts the entry's sprite into an item frame and then makes the root a FarmItemBase.
 */
#include "farm/farm_item_base.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/farm/farm_scenes.h"
#include "scenes/farm/item_frame.h"

namespace game::scenes {

// Paths, fences and decorations are just their entry's sprite.
void RegisterOrnaments() {
  RegisterItemTemplate("Decoration", [](Object* root, const StoreItem& entry) {
    const Sprite& sprite = *entry.ItemSprite;
    // The frame's height follows the sprite: one whose top lies at 120 gets 170.
    const ItemFrame frame = BuildItemFrame(root, entry, sprite.Name, sprite.Bounds().Max.y + 50);
    AddTapBox(frame.Body, sprite);
    root->Add<FarmItemBase>();
  });
  RegisterItemTemplate("Path", [](Object* root, const StoreItem& entry) {
    const ItemFrame frame = BuildItemFrame(root, entry, entry.ItemSprite->Name, 110);
    // The sorting group belongs to the frame, so the order can be set only once the frame is
    // built.
    frame.Body->GetInParents<SortingGroup>()->SortingOrder = farm_order::kPaths;
    root->Add<FarmItemBase>();
  });
}

}  // namespace game::scenes
