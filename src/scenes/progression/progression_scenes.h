#pragma once

#include "core/prelude.h"

namespace game {
class ArrowHelp;
class Farm;
class frameBook;
class OrderBoard;
}  // namespace game

namespace game::scenes {

// The board's picture and notes, on an object that faces the farm's camera and stands on the ground.
OrderBoard* BuildOrderBoard(Object* billboard, int sortingOrder = 0);

// The heads-up display, on a screen canvas. It sets the farm's FarmUI, Diamonds and UIWater. It takes the top 90
// units, the left 140 down to the middle, and the bottom corners.
void BuildFarmHud(Farm* farm, Object* canvas);

// The things of the farm that the story points at. Each is framed with all the sprites on and below it.
struct FarmLandmarks {
  Object* OrderBoard;
  Object* Well;
  Object* Mill;
  Object* Barn;
};
// The orders dialog, the book, the level-up dialog, the menu and the tutorial with its story box, on the farm's screen
// canvas for dialogs. It sets the farm's fields for them, and comes last, as it points at everything else.
void BuildFarmStory(Farm* farm, Object* canvas, const FarmLandmarks& landmarks);

// An inactive dialog for a screen canvas.
frameBook* BuildBook(Object* canvas, bool withReplay);
// An inactive interface arrow, which points down at its object's position.
ArrowHelp* BuildArrow(Object* parent, std::string name);

// The templates of the book's pages.
void RegisterProgression();

}  // namespace game::scenes
