/*
 * Turns one record into the forms its users need: a sortable version number, the named fields of
 * its stored JSON, and text that a spreadsheet reads as a plain cell.
 */
#include "editor/game_log.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "platform/storage/json_record.h"

namespace game {

// Each part is added by its weight, so "1.4" gives 10000 + 400 = 10400. An empty text, a fourth
// part or a trailing character as in "1.4b" gives 0.
int GameLog::GameVersionAsNumber() const {
  const char* next = GameVersion.data();
  const char* const end = next + GameVersion.size();
  std::uint64_t number = 0;
  for (const std::uint64_t weight : {10000, 100, 1}) {
    std::uint32_t part = 0;
    const auto [stop, error] = std::from_chars(next, end, part);
    number += weight * part;
    if (error != std::errc() || number > INT_MAX) return 0;
    if (stop == end) return static_cast<int>(number);
    if (*stop != '.') return 0;
    next = stop + 1;
  }
  return 0;
}

void GameLog::Fields(Archive& a) {
  a("GameVersion", GameVersion);
  a("UserName", UserName);
  a("Level", Level);
  a("Time", Time);
  a("TimeLeft", TimeLeft);
  a("Movements", Movements);
  a("MovementsLeft", MovementsLeft);
  a("Gold", Gold);
  a("BonusGold", BonusGold);
  a("Water", Water);
  a("Skipped", Skipped);
}

std::string LogsAddress(std::string_view database) {
  if (database.ends_with('/')) database.remove_suffix(1);
  return fmt::format("{}/Logs.json", database);
}

// Quotes are doubled, and a text with a separator, quote or line break is wrapped: =1;"a" becomes
// "'=1;""a""".
std::string CsvCell(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const bool formula = first != text.npos && std::string_view("=+-@").find(text[first]) != text.npos;
  std::string cell = formula ? "'" : "";
  for (const char character : text) cell.append(character == '"' ? 2 : 1, character);
  return text.find_first_of(";,\"\t\r\n") == text.npos ? cell : '"' + cell + '"';
}

}  // namespace game
