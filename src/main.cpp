#include <CLI/CLI.hpp>
#include <exception>
#include <string>

#include "core/game_config.h"
#include "platform/base/log.h"
#include "platform/host/engine.h"
#include "platform/host/window_host.h"
#include "scenes/start.h"

namespace {

int Fail(const std::string& reason) {
  platform::LogError("Vessa's Farm cannot start: {}", reason);
  return 1;
}

int Run(int argc, char** argv) {
  CLI::App arguments("Vessa's Farm: grow goods, and fill a hundred orders by winning their match-3 levels.");
  std::string configFile;
  bool showVersion = false;
  arguments.add_option("--config", configFile, "Settings to read over the built-in ones")->type_name("FILE");
  arguments.add_flag("--version", showVersion, "Print the version and exit");
  CLI11_PARSE(arguments, argc, argv);

  game::GameConfig config;
  if (const platform::Error error = game::LoadConfig(configFile, config)) return Fail(*error);
  if (showVersion) {
    // All three numbers, as the package gives them, even where the game shows a shorter text.
    const game::GameVersion& version = config.GameVersion;
    fmt::print("Vessa's Farm {}.{}.{}\n", version.Major, version.Minor, version.Build);
    return 0;
  }

  platform::Error error;
  const auto host = platform::WindowHost::Open({"Vessa's Farm", "vessas-farm", "app_icon"}, error);
  if (!host) return Fail(error.value_or("no window"));
  platform::Engine engine(*host);
  game::StartGame(config);
  host->Run(engine);
  return 0;
}

}  // namespace

// Whatever escapes the game is reported in the log, rather than ending it without a word.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    platform::LogError("Vessa's Farm stopped: {}", error.what());
    return 1;
  }
}
