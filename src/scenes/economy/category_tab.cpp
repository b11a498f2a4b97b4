/*
 * Keeps the one table that ties a category to its object name, icon and text term, and builds a
 * toggle tab from a row of it.
 */
#include "scenes/economy/category_tab.h"

#include "scenes/kit/kit.h"

namespace game::scenes {

std::span<const CategoryLook> Categories() {
  // Static storage keeps the returned span valid for as long as the program runs. The storage
  // dialog takes just the first four rows, so reordering them changes which tabs it gets.
  static constexpr CategoryLook kLooks[] = {
      {ItemCategory::Crop, "Crop", "icon_crops", "category_crops"},
      {ItemCategory::Tree, "Tree", "icon_trees", "category_trees"},
      {ItemCategory::Flower, "Flower", "icon_flowers", "category_flowers"},
      {ItemCategory::Animal, "Animal", "icon_animals", "category_animals"},
      {ItemCategory::FencesAndPaths, "FencesAndPaths", "icon_fences", "category_fences"},
      {ItemCategory::Decoration, "Decoration", "icon_decorations", "category_decorations"},
  };
  return kLooks;
}

Toggle* CategoryTab(Object* parent, const CategoryLook& look, ToggleGroup* group, Vec2 at, float width) {
  Object* root = kit::Panel(parent, "tab", at, {width, 68})->Owner();
  root->Name = "tab_" + std::string(look.Name);
  auto* toggle = root->Add<Toggle>();
  toggle->ClickSound = "sfx-click";
  // The mark starts hidden.
  toggle->Mark = root->AddChild("Active")->Stretch()->SetActive(false);
  toggle->Mark->Add<Image>("tab_active");
  toggle->Face = kit::Picture(root, look.Icon, {0, -1}, {48, 48})->Owner();
  toggle->Join(group);
  return toggle;
}

}  // namespace game::scenes
