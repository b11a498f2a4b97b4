#pragma once

#include "platform/scene/object.h"

namespace platform {

// Lines up its object's active children, each at its own size, in every frame.
class LayoutGroup : public Component {
 public:
  // As `columns`: everything in one row.
  static constexpr int kRow = 0;
  // One column makes a list, and more a grid that is filled row by row.
  explicit LayoutGroup(int columns, Vec2 spacing = {0, 0}) : Columns(columns), Spacing(spacing) {}

  int Columns;
  Vec2 Spacing;
  Vec2 Padding{0};
  // Where the block of children lies in the object's rectangle.
  Vec2 Alignment = anchor::kCenter;
  // The object takes the size of that block.
  bool FitToContent = false;

  // Does it now, for a caller that needs the places at once.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

}  // namespace platform
