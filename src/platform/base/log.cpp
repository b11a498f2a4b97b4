/*
 * Sends each line either to a coloured spdlog logger on standard error or, while a capture lives,
 * into the newest capture's lists. One mutex guards the error count, the list of captures and the
 * lines they hold, so the capture's readers hand out copies made under it.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  LogState() { Output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  std::mutex Mutex;
  spdlog::logger Output{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::vector<LogCapture*> Captures;
  int Errors = 0;
};

// It is never destroyed, so that destructors may log while the program exits.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  LogState& state = State();
  const std::lock_guard lock(state.Mutex);
  if (level == LogLevel::Error) ++state.Errors;
  if (state.Captures.empty()) {
    // Indexed by the value of the LogLevel, so the order must stay that of the enum: Info 0,
    // Warning 1, Error 2.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    state.Output.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    return;
  }
  LogCapture& capture = *state.Captures.back();
  capture.lines_.emplace_back(line);
  if (level == LogLevel::Warning) capture.warnings_.emplace_back(line);
  if (level == LogLevel::Error) capture.errors_.emplace_back(line);
}

int LoggedErrorCount() {
  const std::lock_guard lock(State().Mutex);
  return State().Errors;
}

LogCapture::LogCapture() {
  const std::lock_guard lock(State().Mutex);
  State().Captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(State().Mutex);
  // Erases by address instead of popping the last, since captures may end in another order than
  // they began. Once the newest is gone, the one before it takes the lines again.
  std::erase(State().Captures, this);
}

std::vector<std::string> LogCapture::Lines() const {
  const std::lock_guard lock(State().Mutex);
  return lines_;
}

std::vector<std::string> LogCapture::Warnings() const {
  const std::lock_guard lock(State().Mutex);
  return warnings_;
}

std::vector<std::string> LogCapture::Errors() const {
  const std::lock_guard lock(State().Mutex);
  return errors_;
}

bool LogCapture::Contains(std::string_view text) const {
  // Searches the copy that Lines() returns. Taking the mutex here as well would deadlock, as
  // Lines() locks it and it is not recursive.
  return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace platform
