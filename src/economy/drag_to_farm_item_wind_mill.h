#pragma once

#include "economy/drag_to_farm_item.h"

namespace game {

// A feed's tile in the mill's panel, which is dragged onto the mill. It is locked below the feed's farm level.
class DragToFarmItemWindMill : public DragToFarmItem {
 public:
  Ref<Image> Locked;

  void UpdateCanDrag() override;
  void OnEnable() override;
  void OnBeginDrag(PointerEvent& event) override;
};

}  // namespace game
