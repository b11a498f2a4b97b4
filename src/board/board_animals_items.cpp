/*
 * Finds, adds and stores a level's items, and tests their required counts.
 */
#include "board/board_animals_items.h"

#include <algorithm>

#include "platform/storage/json_record.h"

namespace game {

void BoardAnimalItem::Fields(Archive& a) {
  a("Item", Item);
  a("Qtde", Qtde);
  a("QtdeInLevel", QtdeInLevel);
}

// A new item starts with zero counts. Adding to the end of a deque keeps references handed out
// earlier valid.
BoardAnimalItem& BoardAnimalsItems::GetItem(std::string_view name) {
  const auto found = std::ranges::find(Items, name, &BoardAnimalItem::Item);
  return found != Items.end() ? *found : Items.emplace_back(BoardAnimalItem{.Item = std::string(name)});
}

// A level without items counts as completed.
bool BoardAnimalsItems::Completed() const {
  return std::ranges::all_of(Items, [](const BoardAnimalItem& item) { return item.QtdeCompleted >= item.Qtde; });
}

void BoardAnimalsItems::Fields(Archive& a) { a("Items", Items); }

}  // namespace game
