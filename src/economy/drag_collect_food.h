#pragma once

#include "economy/drag_to_farm_item.h"

namespace game {

// The basket. It collects from every ready animal and full hive that it passes.
class DragCollectFood : public DragToFarmItem {
 protected:
  Vec3 RestOffset() const override { return FarmSelectable ? Vec3(-100, 150, 0) : Vec3(-250, 150, 0); }
  void Sweep() override;
};

}  // namespace game
