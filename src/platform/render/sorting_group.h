#pragma once

#include "platform/scene/component.h"

namespace platform {

// Makes the graphics on and below its object sort as one, by this order and the object's distance.
class SortingGroup : public Component {
 public:
  static constexpr bool kShapesDrawing = true;
  explicit SortingGroup(int sortingOrder = 0) : SortingOrder(sortingOrder) {}
  int SortingOrder;
};

}  // namespace platform
