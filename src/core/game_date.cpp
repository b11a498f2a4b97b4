/*
 * Turns a stored day, month and year into short text, and measures the gap between two dates by
 * converting both to day counts, so month lengths and leap years are taken into account.
 */
#include "core/game_date.h"

#include <array>
#include <chrono>

#include "platform/storage/json_record.h"

namespace game {
namespace {

std::chrono::sys_days DayOf(const GameDate& date) { return std::chrono::year(date.Year) / date.Month / date.Day; }

}  // namespace

GameDate GameDate::Today() { return GameDate(LocalNow()); }

std::string GameDate::AsText() const { return fmt::format("{}-{}-{}", MonthText(Month), Day, Year); }

std::string GameDate::AsTextNoYear() const { return fmt::format("{}{}", MonthText(Month), Day); }

std::string GameDate::MonthText(int month) {
  static constexpr std::array kNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Ago", "Sep", "Out", "Nov", "Dec"};
  // Month 0, as in a date that has not been set, gives an empty name.
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

int GameDate::DaysBetween(const GameDate& to, const GameDate& from) {
  if (to.Year == 0 || from.Year == 0) return -1;
  // From Feb 28 to Mar 1, 2020 the result is 2, as that year has a Feb 29; with the arguments
  // swapped it is -2.
  return static_cast<int>((DayOf(to) - DayOf(from)).count());
}

void GameDate::Fields(Archive& a) {
  a("Day", Day);
  a("Month", Month);
  a("Year", Year);
}

}  // namespace game
