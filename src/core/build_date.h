#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

// The moment of a build, as its four-part version number tells it.
class BuildDate : public Component {
 public:
  struct Number {
    int Major = 0, Minor = 0;
    // Days since 1 January 2000, and pairs of seconds since midnight.
    int Build = 0, Revision = 0;
  };

  // "g" is the short date and time; anything else is a pattern of strftime.
  std::string format = "g";

  // The configuration's version, which has no revision.
  static Number Version();
  static DateTime Date(Number version = Version());
  static std::string ToString(const std::string& pattern, Number version = Version());
  std::string ToString() const { return ToString(format); }
};

}  // namespace game
