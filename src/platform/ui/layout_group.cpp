#include "platform/ui/layout_group.h"

#include <algorithm>

namespace platform {

// Every cell of a row is as wide as its child and as high as the row's highest. Rows are centred on one another, except
// in a grid, whose columns must line up.
void LayoutGroup::Arrange() {
  std::vector<Object*> items;
  std::ranges::copy_if(Owner()->Children(), std::back_inserter(items), &Object::ActiveSelf);
  const std::size_t perRow = Columns == kRow ? items.size() : Columns;

  std::vector<Vec2> rows;
  Vec2 block{0};
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index % perRow == 0) rows.emplace_back(-Spacing.x, 0);
    rows.back() = {rows.back().x + Spacing.x + items[index]->Size().x, std::max(rows.back().y, items[index]->Size().y)};
  }
  for (const Vec2 row : rows) block = {std::max(block.x, row.x), block.y + row.y + Spacing.y};
  if (!rows.empty()) block.y -= Spacing.y;
  if (FitToContent) Owner()->SetSize(block + 2.0f * Padding);

  const Box area{Owner()->Rect().Min + Padding, Owner()->Rect().Max - Padding - block};
  const Vec2 topLeft = area.At(Alignment) + Vec2(0, block.y);
  Vec2 pen = topLeft;
  for (std::size_t index = 0; index < items.size(); ++index) {
    Object* item = items[index];
    const Vec2 row = rows[index / perRow];
    if (index % perRow == 0) pen.x = topLeft.x + (Columns == 1 ? (block.x - row.x) / 2 : 0);
    const Vec3 place(Vec2(pen.x, pen.y - (row.y + item->Size().y) / 2) + item->Pivot() * item->Size(), 0);
    if (glm::distance(place, item->LocalPosition()) > 0.01f) item->SetLocalPosition(place);
    pen.x += item->Size().x + Spacing.x;
    if ((index + 1) % perRow == 0) pen.y -= row.y + Spacing.y;
  }
}

}  // namespace platform
