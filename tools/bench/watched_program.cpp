/*
 * Starts a program from this one's own folder with its error stream on a pipe, and ends it with
 * the object. Await reads that pipe to follow the program's progress, while the figures come from
 * the system's clocks and from /proc. Each Await goes on where the last one stopped, so texts must
 * be awaited in the order they are logged.
 */
#include "bench/watched_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "bench/timing.h"
#include "player/session.h"

namespace game {

WatchedProgram::WatchedProgram(std::string_view name) : startMs_(timing::WallMs()) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  int ends[2];
  // Close-on-exec keeps both ends out of the child, except for the copy made as its error stream.
  if (pipe2(ends, O_CLOEXEC) != 0) throw Stuck("there is no pipe to be had");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  char* const arguments[] = {path.data(), nullptr};
  const int error = posix_spawn(&process_, path.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, the pipe would not report its end when the child exits, and
  // Await would sit out its minute.
  close(ends[1]);
  log_ = ends[0];
  if (error == 0) return;
  // The destructor does not run when a constructor throws.
  close(log_);
  throw Stuck(fmt::format("{} does not start", path));
}

WatchedProgram::~WatchedProgram() {
  kill(process_, SIGKILL);
  // Reaps the child, so that no zombie stays behind.
  waitpid(process_, nullptr, 0);
  close(log_);
}

std::string WatchedProgram::Await(std::string_view text) {
  std::string line;
  pollfd waiting{.fd = log_, .events = POLLIN};
  // Reading byte by byte takes nothing past the line that matched. For "Frame:", the line "Frame:
  // 4.1 3.9" returns " 4.1 3.9".
  for (char next = 0; poll(&waiting, 1, 60'000) == 1 && read(log_, &next, 1) == 1;) {
    if (next != '\n') {
      line += next;
    } else if (const std::size_t at = line.find(text); at != line.npos) {
      return line.substr(at + text.size());
    } else {
      line.clear();
    }
  }
  throw Stuck(fmt::format("the program never said \"{}\"", text));
}

void WatchedProgram::Operate(std::string_view command) const {
  const std::string line =
      fmt::format("window=$(xdotool search --all --onlyvisible --pid {} --name .) && xdotool {}", process_, command);
  if (std::system(line.c_str()) != 0) throw Stuck(fmt::format("\"{}\" failed", line));
}

double WatchedProgram::AgeMs() const { return timing::WallMs() - startMs_; }

double WatchedProgram::CpuMs() const {
  clockid_t clock{};
  if (clock_getcpuclockid(process_, &clock) != 0) throw Stuck("the program has ended");
  return timing::Ms(clock);
}

// VmHWM is the highest resident size so far, in KiB, so it does not fall when memory is freed:
// 204800 gives 200.
double WatchedProgram::PeakMiB() const {
  std::ifstream status(fmt::format("/proc/{}/status", process_));
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw Stuck("the program has ended");
}

}  // namespace game
