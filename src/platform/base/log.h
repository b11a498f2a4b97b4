#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error. The log needs no setting up, and any thread may use it.
void Log(LogLevel level, std::string_view line);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

// A warning is for something wrong that the game makes up for, such as bad input from outside.
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// An error is for something that should never happen in a sound game. The tools fail a run that logs one.
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Returns how many errors this process has logged, captured ones included.
int LoggedErrorCount();

// While it lives, a capture takes the logged lines in place of standard error. Of several, the newest takes them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // These return the lines taken so far, oldest first.
  std::vector<std::string> Lines() const;
  std::vector<std::string> Warnings() const;
  std::vector<std::string> Errors() const;

  // Tells whether any line holds the text.
  bool Contains(std::string_view text) const;

 private:
  friend void Log(LogLevel level, std::string_view line);

  std::vector<std::string> lines_;
  std::vector<std::string> warnings_;
  std::vector<std::string> errors_;
};

}  // namespace platform
