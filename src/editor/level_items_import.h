#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

struct LevelItemImport {
  int Level = 0;
  int Qtde = 0;
  std::string Ingredient;
};

// A list of which level holds how many of which item.
struct LevelItemsImport {
  std::vector<LevelItemImport> Items;

  void Add(int level, std::string levelItem, int qtde) { Items.push_back({level, qtde, std::move(levelItem)}); }
};

}  // namespace game
