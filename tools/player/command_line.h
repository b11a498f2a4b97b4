/*
 * Sets up what the tools share on their command lines. Options are bound by reference and filled
 * in during parsing, so the SessionOptions must outlive the parse; an option left out keeps the
 * value it had.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "player/session.h"

namespace game {

// The options that every tool takes.
inline void AddSessionOptions(CLI::App& app, SessionOptions& options) {
  app.add_option("--seed", options.Seed, "The seed of the game's random source");
  app.add_option("--config", options.ConfigFile, "Settings to read over the built-in ones")->type_name("FILE");
  const auto readSize = [&options](const std::string& text) {
    glm::ivec2& size = options.Size;
    // Five digits at most are read for a side, which keeps it within an int. "1366x768" gives
    // {1366, 768}, while "800" and "8x600" are refused.
    if (std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || size.x < 16 || size.y < 16) {
      throw CLI::ValidationError("--size", "expected something like 1366x768");
    }
  };
  app.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")->type_name("WxH");
}

// The folder in which the real game keeps its files.
inline std::filesystem::path PlayerDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. HOME=/home/me then leads to /home/me/.local/share, and
  // without HOME the current folder is the start.
  const std::filesystem::path base =
      dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
  return base / "vessas-farm";
}

}  // namespace game
