/*
 * Asks the farm's shared mouse-over tracker about this object.
 */
#include "farm/farm_selectable.h"

#include "farm/farm.h"

namespace game {

bool FarmSelectable::MouseIsOver() const { return Farm::instance->FarmSelectablesMouseOver.IsMouseOver(this); }

}  // namespace game
