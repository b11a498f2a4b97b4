#pragma once

#include "economy/drag_to_farm_item.h"

namespace game {

// The sickle. It harvests its own plant first, and then every other ripe one that it passes.
class DragCollect : public DragToFarmItem {
 public:
  void OnEnable() override;

 protected:
  void Sweep() override;
};

}  // namespace game
