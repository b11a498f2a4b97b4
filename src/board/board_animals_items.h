#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

// A farm good, or the bucket, that has to be brought to the bottom of the board.
struct BoardAnimalItem {
  // The name of its sprite.
  std::string Item;
  // How many the order needs from storage, and how many more the level asks for.
  int Qtde = 0;
  int QtdeInLevel = 0;
  // Not stored.
  int QtdeCompleted = 0;

  int QtdeTotal() const { return Qtde + QtdeInLevel; }
  bool Completed() const { return QtdeCompleted >= QtdeTotal(); }
  void Fields(Archive& a);
};

// A level's items.
struct BoardAnimalsItems {
  std::deque<BoardAnimalItem> Items;

  // Adds the item if the level does not have it yet.
  BoardAnimalItem& GetItem(std::string_view name);
  // Every item has reached its Qtde, whatever its QtdeInLevel.
  bool Completed() const;
  void Fields(Archive& a);
};

}  // namespace game
