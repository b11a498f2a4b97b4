#include "autoplay/resident_memory.h"

#include <cstddef>
#include <fstream>
#include <string>

// The standard headers tell which C library this is. Under the address sanitizer its allocator stands in for the C
// library's, and keeps a count of its own.
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace game {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmRSS:" && status >> kibibytes) return kibibytes / 1024;
  }
  return 0;
}

double HeapInUseMiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#elif defined(__GLIBC__)
  // Small blocks come from the arenas, large ones are mapped each on its own.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
#else
  return 0;
#endif
}

}  // namespace game
