#pragma once

#include "core/prelude.h"

namespace game {
class FarmLevelUp;
class FarmOrders;
class FarmTutorial;
class frameBook;
}  // namespace game

// The builders that the farm's story is put together from.
namespace game::scenes {

FarmOrders* BuildOrdersDialog(Object* canvas);
FarmLevelUp* BuildLevelUpDialog(Object* canvas);
void BuildHelpPanels(FarmTutorial* tutorial, Object* canvas);
// Fills the book's tutorial tab.
void BuildBookLessons(frameBook* book, Object* tab);

struct PageButtons {
  Button* Prior;
  Button* Next;
};
// In the book's lower corners.
PageButtons BuildPageButtons(Object* parent);
// The middle of the writing area of the book's right page; the left one mirrors it.
inline constexpr Vec2 kBookPageCentre{218, 20};

}  // namespace game::scenes
