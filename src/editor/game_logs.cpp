/*
 * Reads a database's reply into a sorted list of records and writes that list out in two ways: as
 * lines of padded cells with colour tags for the dialog, and as semicolon-separated text for a
 * spreadsheet. Read fills GameLogsList, and ToText and ToCsv walk it in the order that Read left.
 * The static Format methods make the table's cells. They pad first and add the tags afterwards, so
 * that the tags take no part in the width.
 */
#include "editor/game_logs.h"

#include <algorithm>
#include <utility>

#include "core/game_utils.h"
#include "core/main.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

std::string Coloured(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

// Cuts or pads a text by characters. What would break the table, a tag or a line's end, becomes harmless.
std::string Fitted(std::string_view text, std::size_t size) {
  std::string cell;
  std::size_t characters = 0;
  for (const unsigned char byte : text) {
    // The bytes are taken as UTF-8, in which a byte of the form 10xxxxxx continues a character.
    // The cut waits for the next leading byte, so no character is split. "Zoë" at size 5 has four
    // bytes but counts as three characters and gets two spaces.
    const bool continuation = (byte & 0xc0) == 0x80;
    if (!continuation && characters == size) break;
    if (!continuation) ++characters;
    cell += byte == '<' ? "‹" : std::string(1, byte < ' ' ? ' ' : static_cast<char>(byte));
  }
  return cell.append(size - characters, ' ');
}

std::string ShortVersion(const GameLog& log) {
  constexpr std::string_view kLabel = " Bet";
  std::string version = log.GameVersion;
  // The search goes on from the last cut until no label is left: "1.4 Beta" becomes "1.4a".
  for (auto at = version.find(kLabel); at != version.npos; at = version.find(kLabel, at))
    version.erase(at, kLabel.size());
  return version;
}

}  // namespace

Error GameLogs::Read(std::string_view reply) {
  const auto members = JsonChildren(reply);
  if (!members) return "the reply is no collection of records";
  GameLogsList.clear();
  int unreadable = 0;
  for (const JsonChild& member : *members) {
    GameLog log;
    // A member that is no object is turned away before FromJson, whose result counts as true when
    // it fails.
    if (!member.Json.starts_with('{') || FromJson(member.Json, log)) {
      ++unreadable;
    } else if (!log.Skipped) {
      GameLogsList.push_back(std::move(log));
    }
  }
  if (unreadable > 0) LogWarning("Play-test records that cannot be read are left out: {}", unreadable);
  // Negating the version puts newer ones first: in level 3, (3, -10402) comes before (3, -10310).
  // Versions that count as 0 end their level, and equal pairs keep the reply's order.
  std::ranges::stable_sort(GameLogsList, {},
                           [](const GameLog& log) { return std::pair(log.Level, -log.GameVersionAsNumber()); });
  return {};
}

std::string GameLogs::Titles() {
  constexpr std::pair<std::string_view, std::size_t> kColumns[] = {
      {"Version", 10}, {"Level", 10}, {"User", 10}, {"Time", 7},    {"Rem. Time", 10},
      {"Moves", 6},    {"M.Left", 7}, {"Coins", 6}, {"B.Gold", 10}, {"Water", 10}};
  std::string line;
  for (const auto& [title, size] : kColumns) line += FormatString(title, size);
  return line + '\n';
}

std::string GameLogs::ToText() const {
  std::string text;
  for (const GameLog& log : GameLogsList) {
    text += FormatString(ShortVersion(log), 10);
    text += FormatString(log.Level, 10, false);
    text += FormatString(log.UserName, 10);
    text += Coloured("yellow", FormatTime(log.Time, 5, false) + "      ");
    text += FormatTime(log.TimeLeft, 6, true) + ' ';
    text += Coloured("yellow", FormatString(log.Movements, 6, false));
    text += FormatString(log.MovementsLeft, 7, true);
    text += FormatString(log.Gold, 10, false);
    text += FormatString(log.BonusGold, 10, false);
    text += FormatString(log.WaterAsText(), 10) + '\n';
  }
  return text;
}

std::string GameLogs::ToCsv() const {
  std::string text = "Version;Level;User Name;Time;Time Left;Movements; Movements Left;Coins;BonusGold;Water\n";
  for (const GameLog& log : GameLogsList) {
    // The two free texts go through CsvCell; the numbers and the water text can hold no separator.
    text += fmt::format("{};{};{};{};{};{};{};{};{};{}\n", CsvCell(ShortVersion(log)), log.Level, CsvCell(log.UserName),
                        log.Time, log.TimeLeft, log.Movements, log.MovementsLeft, log.Gold, log.BonusGold,
                        log.WaterAsText());
  }
  return text;
}

Error GameLogs::ExportToExcel() const {
  const std::filesystem::path file = Main::main->SaveFolder / "logs.csv";
  // A failed write returns its error before anything is opened.
  if (Error error = WriteFile(file, ToCsv())) return error;
  OpenLink(FileUrl(file));
  return {};
}

std::string GameLogs::FormatString(std::string_view text, std::size_t size) {
  // The water marks are seven characters wide whatever the size.
  if (text == "True") return "   X   ";
  if (text == "False") return "       ";
  if (text == "Advanced" || text == "Expert")
    return Coloured(text == "Expert" ? "red" : "green", fmt::format("{:<{}}", text, size));
  return Fitted(text, size);
}

std::string GameLogs::FormatString(int number, std::size_t size, bool changeColor) {
  const std::string cell = Fitted(std::to_string(number), size);
  return changeColor ? Coloured(number < 0 ? "red" : "green", cell) : cell;
}

std::string GameLogs::FormatTime(int seconds, std::size_t size, bool changeColor) {
  // Times are padded on the left, and a longer one is not cut. Unlike a number, a time of 0 is
  // already red.
  const std::string cell = fmt::format("{:>{}}", GameUtils::SecondsToTimeTextWithOutLabels(seconds), size);
  return changeColor ? Coloured(seconds <= 0 ? "red" : "green", cell) : cell;
}

}  // namespace game
