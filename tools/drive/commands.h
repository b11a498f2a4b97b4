#pragma once

#include <string>

namespace game {

class Session;

// Carries out one line of drive's input and returns its answer, a JSON object on one line.
std::string RunCommand(Session& session, const std::string& line);

}  // namespace game
