#pragma once

#include <span>
#include <string_view>

#include "core/prelude.h"
#include "farm/store_item.h"
#include "platform/ui/toggle.h"

namespace game::scenes {

struct CategoryLook {
  ItemCategory Category;
  // As in "tab_Crop".
  std::string_view Name;
  std::string_view Icon;
  std::string_view Term;
};
// In the order of ItemCategory.
std::span<const CategoryLook> Categories();

// A tab with the category's icon, which stands on the edge of a panel.
Toggle* CategoryTab(Object* parent, const CategoryLook& look, ToggleGroup* group, Vec2 at, float width);

}  // namespace game::scenes
