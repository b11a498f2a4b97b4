#pragma once

#include <array>

#include "core/prelude.h"

namespace game {

class FarmItem;
class FarmItemBase;
class FarmSelectable;

// A list takes this many entries in a frame and ignores any more. Its unused slots are empty.
inline constexpr int kMouseOverSlots = 10;

// The selectables under the pointer, in the order in which they were found. One may be listed more than once.
struct FarmSelectablesMouseOver {
  std::array<Ref<FarmSelectable>, kMouseOverSlots> FarmSelectableMouseOverList;
  int SelectableMouseOverCount = 0;

  void ClearMouseOver() { *this = {}; }
  void AddMouseOver(FarmSelectable* selectable);
  bool IsMouseOver(const FarmSelectable* selectable) const;
};

// The farm items under the pointer.
struct FarmItemMouseOver {
  std::array<Ref<FarmItem>, kMouseOverSlots> FarmItemMouseOverList;
  int FarmItemMouseOverCount = 0;

  void ClearMouseOver() { *this = {}; }
  void AddMouseOver(FarmItem* item);
  bool IsMouseOver(const FarmItem* item) const;
  bool IsMouseOver(const FarmItemBase* producer) const;
};

}  // namespace game
