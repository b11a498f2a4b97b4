#pragma once

#include "core/prelude.h"

namespace game {

class DragToFarmItem;

// Something to tap that does not stand on the grid, such as an animal. Its object, or one below it, has a collider.
class FarmSelectable : public Component {
 public:
  // The finger was lifted over it. It returns whether it has taken the tap.
  virtual bool Select() { return false; }
  // A tool is being dragged over it.
  virtual void ItemDragged(DragToFarmItem* /*tool*/) {}
  virtual void ShowAndUpdateInfo() {}

  bool MouseIsOver() const;
};

}  // namespace game
