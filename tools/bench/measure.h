#pragma once

#include <functional>
#include <string_view>

#include "player/session.h"

namespace game {

// Runs the session's current scene, calling `stir` before each frame, and prints what a frame costs as a line of JSON.
void Measure(
    Session& session, std::string_view name, const std::function<void()>& stir = [] {});

}  // namespace game
