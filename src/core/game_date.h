#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

// A day of the calendar. A year of 0 means that it has not been set.
struct GameDate {
  int Day = 0;
  int Month = 0;
  int Year = 0;

  GameDate() = default;
  explicit GameDate(const DateTime& date) : Day(date.Day), Month(date.Month), Year(date.Year) {}
  static GameDate Today();

  // Such as "Dec-3-2020" and "Dec3".
  std::string AsText() const;
  std::string AsTextNoYear() const;
  static std::string MonthText(int month);
  // Negative when `to` is the earlier one, and -1 when either is not set.
  static int DaysBetween(const GameDate& to, const GameDate& from);

  void Fields(Archive& a);
};

}  // namespace game
