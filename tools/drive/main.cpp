/*
 * Runs one session and answers standard input line by line until it ends or the game asks to quit.
 * Quitting is tested before reading, so no further line is consumed.
 */
#include <iostream>

#include "drive/commands.h"
#include "player/command_line.h"

int main(int argc, char** argv) try {
  CLI::App arguments("Plays Vessa's Farm without a window: one command a line in, one JSON answer a line out.");
  game::SessionOptions options{.DataFolder = game::PlayerDataFolder()};
  game::AddSessionOptions(arguments, options);
  CLI11_PARSE(arguments, argc, argv);

  try {
    game::Session session(options);
    for (std::string line; !session.QuitRequested() && std::getline(std::cin, line);) {
      // The flush in std::endl matters: a program driving this through a pipe waits for the
      // answer.
      std::cout << game::RunCommand(session, line) << std::endl;
    }
  } catch (const game::Stuck& stuck) {
    platform::LogError("The game cannot start: {}", stuck.what());
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  platform::LogError("drive: {}", error.what());
  return 1;
}
