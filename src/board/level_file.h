#pragma once

#include <string_view>
#include <vector>

#include "board/board_info.h"
#include "board/board_objectives.h"
#include "board/board_tab_save.h"
#include "platform/base/error.h"

namespace game {

// What a level file holds. Reading and writing one needs no scene; ToJson gives its text.
struct LevelFile {
  std::vector<BoardTabSave> BoardTabs;
  BoardConfiguration Configuration;
  BoardInfo Info;
  BoardObjectives Objetives;
  BoardAnimalsItems LevelItems;

  // Replaces the whole record. A text that is not a sound level changes nothing, and the error says why.
  [[nodiscard]] Error Read(std::string_view text);
  // The first reason for which no board can be built from it.
  [[nodiscard]] Error Check() const;
  void Fields(Archive& a);
};

}  // namespace game
