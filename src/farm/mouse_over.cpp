/*
 * Collects what the pointer is over in two lists of fixed size, one for selectables and one for
 * farm items. Entries stay until the list is cleared, so clearing comes first, then adding, then
 * asking.
 */
#include "farm/mouse_over.h"

#include <algorithm>

#include "farm/farm_item.h"
#include "farm/farm_selectable.h"

namespace game {

void FarmSelectablesMouseOver::AddMouseOver(FarmSelectable* selectable) {
  if (SelectableMouseOverCount < kMouseOverSlots) FarmSelectableMouseOverList[SelectableMouseOverCount++] = selectable;
}

bool FarmSelectablesMouseOver::IsMouseOver(const FarmSelectable* selectable) const {
  // The search runs over the unused slots too, so without the test of the listed entry a null
  // argument would match an empty one.
  return std::ranges::any_of(FarmSelectableMouseOverList,
                             [selectable](const FarmSelectable* listed) { return listed && listed == selectable; });
}

void FarmItemMouseOver::AddMouseOver(FarmItem* item) {
  if (FarmItemMouseOverCount < kMouseOverSlots) FarmItemMouseOverList[FarmItemMouseOverCount++] = item;
}

bool FarmItemMouseOver::IsMouseOver(const FarmItem* item) const {
  return std::ranges::any_of(FarmItemMouseOverList,
                             [item](const FarmItem* listed) { return listed && listed == item; });
}

bool FarmItemMouseOver::IsMouseOver(const FarmItemBase* producer) const {
  // Matches by the producer that each listed item has at the time of asking.
  return producer && std::ranges::any_of(FarmItemMouseOverList, [producer](const FarmItem* listed) {
           return listed && listed->FarmItemBase.Get() == producer;
         });
}

}  // namespace game
