#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace game {

// One of the programs beside this one, running while the object lives, and measured from outside.
class WatchedProgram {
 public:
  explicit WatchedProgram(std::string_view name);
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  // Waits for a line of its log that holds the text, and returns what follows that. Throws Stuck after a silent minute.
  std::string Await(std::string_view text);
  // Has xdotool do something to its window, which the command calls $window.
  void Operate(std::string_view command) const;

  double AgeMs() const;
  double CpuMs() const;
  double PeakMiB() const;

 private:
  double startMs_;
  pid_t process_ = 0;
  int log_ = -1;
};

}  // namespace game
