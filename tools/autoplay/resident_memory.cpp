#include "autoplay/resident_memory.h"

#include <fstream>
#include <string>

namespace game {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmRSS:" && status >> kibibytes) return kibibytes / 1024;
  }
  return 0;
}

}  // namespace game
