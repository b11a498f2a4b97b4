#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/game_log.h"
#include "platform/base/error.h"

namespace game {

// The play-test records on show, as a table in a font of fixed width and as a spreadsheet file.
struct GameLogs {
  // By level, and within a level from the newest version.
  std::vector<GameLog> GameLogsList;

  // Takes the records of a database's reply, but for those that were skipped or cannot be read. A reply that is no
  // collection at all changes nothing.
  [[nodiscard]] Error Read(std::string_view reply);

  static std::string Titles();
  std::string ToText() const;
  std::string ToCsv() const;
  // Writes "logs.csv" into the save folder, and opens it.
  [[nodiscard]] Error ExportToExcel() const;

  // One cell of `size` characters. With `changeColor` it is green, or red for a shortfall.
  static std::string FormatString(std::string_view text, std::size_t size);
  static std::string FormatString(int number, std::size_t size, bool changeColor);
  static std::string FormatTime(int seconds, std::size_t size, bool changeColor);
};

}  // namespace game
