/*
 * Runs the chosen legs one after another, takes a picture at each stop if a folder is given, and
 * prints what the checks find there. Each leg gets a Walk of its own, so one that gets stuck does
 * not keep the next from running. Findings, errors and stuck legs add up to one count, which
 * decides the exit code.
 */
#include <algorithm>
#include <iostream>

#include "platform/base/log.h"
#include "player/command_line.h"
#include "tour/tour.h"

int main(int argc, char** argv) try {
  using namespace game;
  CLI::App arguments("Takes a picture of every screen of Vessa's Farm, and lists the texts that do not fit.");
  SessionOptions options;
  std::filesystem::path folder;
  std::string language = "English";
  std::vector<std::string> chosen, names;
  for (const tour::Leg& leg : tour::Legs()) names.emplace_back(leg.Name);
  AddSessionOptions(arguments, options);
  arguments.add_option("--out", folder, "Where the pictures go; without it none are taken")->type_name("FOLDER");
  arguments.add_option("--language", language, "By its English name");
  arguments.add_option("legs", chosen, "The legs to walk; all if none is named")->check(CLI::IsMember(names));
  // Returns from main by itself when the arguments are wrong or only help was asked for.
  CLI11_PARSE(arguments, argc, argv);

  if (!folder.empty()) std::filesystem::create_directories(folder);
  int faults = 0;
  for (const tour::Leg& leg : tour::Legs()) {
    if (!chosen.empty() && std::ranges::count(chosen, leg.Name) == 0) continue;
    // Declared outside the try block so that the handler can still tell the last stop reached.
    int number = 0;
    try {
      tour::Walk walk(options, language, [&](tour::Walk& session, const std::string& stop) {
        // The third stop, if called "menu", gives a name ending in -03-menu; the same name marks
        // the findings, so each can be matched to its picture.
        const std::string name = fmt::format("{}-{:02}-{}", leg.Name, ++number, stop);
        if (!folder.empty()) session.Shot(folder / (name + ".png"));
        for (const std::string& text : tour::OverflowingTexts()) {
          std::cout << name << ": too long: " << text << '\n';
          ++faults;
        }
        for (const std::string& text : tour::ShrunkenTexts()) {
          std::cout << name << ": too small: " << text << '\n';
          ++faults;
        }
        for (const std::string& text : tour::CoveredTexts(session)) {
          std::cout << name << ": covered: " << text << '\n';
          ++faults;
        }
        for (const std::string& part : tour::HiddenMenuParts(session)) {
          std::cout << name << ": hidden: " << part << '\n';
          ++faults;
        }
        for (const std::string& part : tour::MisplacedTools(session)) {
          std::cout << name << ": misplaced: " << part << '\n';
          ++faults;
        }
        for (const std::string& tool : session.MovingTools()) {
          std::cout << name << ": moving: " << tool << '\n';
          ++faults;
        }
      });
      leg.Route(walk);
      // Reached only when the route runs to its end; a leg that gets stuck counts as one fault
      // instead, besides those its stops have found.
      faults += walk.Errors();
    } catch (const Stuck& stuck) {
      std::cout << leg.Name << ": stuck after stop " << number << ": " << stuck.what() << '\n';
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
  platform::LogError("tour: {}", error.what());
  return 1;
}
