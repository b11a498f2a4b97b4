#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace game {

// The play-test record of one won level.
struct GameLog {
  std::string GameVersion;
  std::string UserName;
  int Level = 0;
  // Whole seconds.
  int Time = 0, TimeLeft = 0;
  int Movements = 0, MovementsLeft = 0;
  // Coins earned, and nuggets found.
  int Gold = 0, BonusGold = 0;
  bool Water = false;
  // The level was won by the skip command.
  bool Skipped = false;

  // 10402 for "1.4.2"; 0 for a text that is no version.
  int GameVersionAsNumber() const;
  const char* WaterAsText() const { return Water ? "True" : "False"; }
  void Fields(Archive& a);
};

// The address of the records in a hosted database.
std::string LogsAddress(std::string_view database);
// A text as one cell of a spreadsheet file, which can neither end its cell or its line nor be taken for a formula.
std::string CsvCell(std::string_view text);

}  // namespace game
