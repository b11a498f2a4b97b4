/*
 * Turns a version number into a UTC date by counting days and seconds from the start of 2000.
 */
#include "core/build_date.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "core/main.h"

namespace game {
namespace {

std::tm CalendarOf(BuildDate::Number version) {
  constexpr std::time_t kYear2000 = 946'684'800, kSecondsPerDay = 86'400;
  // Build 366 with revision 30 gives 1 January 2001, 00:01:00. The sum is made in time_t, as a
  // 32-bit int would overflow from build 24,856.
  const std::time_t moment = kYear2000 + version.Build * kSecondsPerDay + std::time_t{2} * version.Revision;
  return *std::gmtime(&moment);
}

}  // namespace

BuildDate::Number BuildDate::Version() {
  const GameVersion& version = Main::main->Config.GameVersion;
  return {version.Major, version.Minor, version.Build};
}

DateTime BuildDate::Date(Number version) {
  const std::tm at = CalendarOf(version);
  // A tm counts years from 1900 and months from 0.
  return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec};
}

std::string BuildDate::ToString(const std::string& pattern, Number version) {
  const std::tm at = CalendarOf(version);
  std::ostringstream text;
  text << std::put_time(&at, pattern == "g" ? "%m/%d/%Y %H:%M" : pattern.c_str());
  return text.str();
}

}  // namespace game
